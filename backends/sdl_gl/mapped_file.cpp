/*
 * The constructor picks one of two stores for a file's bytes, a private mapping or a heap copy,
 * and mapped_ records which, so that release() knows whether to unmap. Move assignment empties the
 * target first and leaves the source empty, so a mapping has one owner.
 */
#include "backends/sdl_gl/mapped_file.hpp"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <utility>

namespace sky {

MappedFile::MappedFile(const std::string& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return;
  struct stat st {};
  // mmap rejects a zero length, so empty files stop here along with directories and devices.
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_size <= 0) {
    ::close(fd);
    return;
  }
  const auto size = static_cast<std::size_t>(st.st_size);
  if (void* p = ::mmap(nullptr, size, PROT_READ, MAP_PRIVATE, fd, 0); p != MAP_FAILED) {
    data_ = static_cast<const unsigned char*>(p);
    size_ = size;
    mapped_ = true;
  } else {
    copy_.resize(size);
    std::size_t got = 0;
    while (got < size) {
      const ssize_t n = ::read(fd, copy_.data() + got, size - got);
      if (n <= 0) break;
      got += static_cast<std::size_t>(n);
    }
    // If reading stops early, size_ covers just the bytes that arrived.
    copy_.resize(got);
    data_ = copy_.data();
    size_ = got;
  }
  ::close(fd);  // a mapping outlives its descriptor
}

MappedFile::~MappedFile() { release(); }

void MappedFile::release() {
  // Needs data_ and size_ as they were mapped, so it runs before they are reset.
  if (mapped_) ::munmap(const_cast<unsigned char*>(data_), size_);
  data_ = nullptr;
  size_ = 0;
  mapped_ = false;
  copy_.clear();
}

MappedFile::MappedFile(MappedFile&& o) noexcept { *this = std::move(o); }

MappedFile& MappedFile::operator=(MappedFile&& o) noexcept {
  if (this == &o) return *this;
  release();
  mapped_ = std::exchange(o.mapped_, false);
  size_ = std::exchange(o.size_, 0);
  copy_ = std::move(o.copy_);  // a vector's buffer stays where it is when moved
  data_ = mapped_ ? o.data_ : copy_.data();
  o.data_ = nullptr;
  o.copy_.clear();
  return *this;
}

}  // namespace sky
