#pragma once
// UTF-8 as the player's own text meets it: typed into an entry, or read back from the store
// (where anything may have been written) to be drawn in a label.
#include <cstddef>
#include <string>

namespace sky::utf8 {

// Bytes of the well-formed UTF-8 letter that starts at `i`, or 0 for a byte that does not start
// one: a stray continuation byte, a cut sequence, an overlong form, a surrogate (U+D800-U+DFFF)
// or a value past U+10FFFF.
size_t letter_length(const std::string& s, size_t i);

// Control letters (C0, DEL and C1) never enter a label or an entry.
bool is_control(const std::string& s, size_t i, size_t len);

// `stored` as a label may show it: ill-formed bytes and control letters dropped, and at most
// `max_letters` letters, the last one an ellipsis when the text was longer.
std::string shown_text(const std::string& stored, size_t max_letters);

}  // namespace sky::utf8
