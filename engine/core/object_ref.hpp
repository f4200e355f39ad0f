#pragma once
// Weak references to objects and behaviours. Destroyed things read as null through a Ref, the
// way designers expect a destroyed enemy to "be gone" from every list that named it.
#include <memory>

namespace sky {

// Base of everything that can be destroyed while others still name it.
class Lifetime {
 public:
  Lifetime() : token_(std::make_shared<bool>(true)) {}
  Lifetime(const Lifetime&) = delete;
  Lifetime& operator=(const Lifetime&) = delete;
  virtual ~Lifetime() { *token_ = false; }
  bool alive() const { return *token_; }
  const std::shared_ptr<bool>& token() const { return token_; }

 protected:
  void mark_dead() { *token_ = false; }

 private:
  std::shared_ptr<bool> token_;
};

template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* p) : ptr_(p), token_(p ? p->token() : nullptr) {}
  T* get() const { return (ptr_ && token_ && *token_) ? ptr_ : nullptr; }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  bool operator==(const Ref& o) const { return get() == o.get(); }
  bool operator==(const T* p) const { return get() == p; }

 private:
  T* ptr_ = nullptr;
  std::shared_ptr<bool> token_;
};

}  // namespace sky
