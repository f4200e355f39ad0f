#pragma once
// A file's bytes, read-only, mapped into memory rather than read in: only the pages that are read
// become resident, and those are the system's file cache, which the kernel may take back. The
// UI's two fonts are 1.4 MiB, of which text drawing reads a small part (the tables and the glyphs
// of the characters used). Where a file cannot be mapped it is read whole instead.
// A file cut short while mapped would fault on reading its lost end: meant for files that are
// replaced rather than rewritten in place, as installed fonts are.
#include <cstddef>
#include <string>
#include <vector>

namespace sky {

class MappedFile {
 public:
  MappedFile() = default;
  // Empty when the path is missing, unreadable, not a plain file or an empty one.
  explicit MappedFile(const std::string& path);
  ~MappedFile();
  MappedFile(MappedFile&& o) noexcept;
  MappedFile& operator=(MappedFile&& o) noexcept;
  MappedFile(const MappedFile&) = delete;
  MappedFile& operator=(const MappedFile&) = delete;

  const unsigned char* data() const { return size_ ? data_ : nullptr; }
  std::size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }

 private:
  void release();

  const unsigned char* data_ = nullptr;
  std::size_t size_ = 0;
  bool mapped_ = false;                // data_ is a mapping of size_ bytes, else it points into copy_
  std::vector<unsigned char> copy_;    // the bytes read in, when the file could not be mapped
};

}  // namespace sky
