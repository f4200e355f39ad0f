/*
 * Forwards clip lookups to one shared registry and answers with zero, false, empty or null when a
 * handle has no entry.
 */
#include "engine/audio/clip_registry.hpp"

#include "engine/content/named_registry.hpp"

namespace sky {
namespace {
NamedRegistry<ClipHandle, ClipDesc>& clips() {
  // Built on first use, so clips can be added even during static initialisation.
  static NamedRegistry<ClipHandle, ClipDesc> r;
  return r;
}
}  // namespace

ClipHandle ClipRegistry::add(std::string name, ClipDesc clip) { return clips().add(std::move(name), std::move(clip), "sound"); }
ClipHandle ClipRegistry::find(std::string_view name) { return clips().find(name); }
std::string_view ClipRegistry::name(ClipHandle clip) { return clips().name(clip); }
float ClipRegistry::duration_seconds(ClipHandle clip) {
  const ClipDesc* c = clips().get(clip);
  return c ? c->seconds : 0.0f;
}
bool ClipRegistry::loops(ClipHandle clip) {
  const ClipDesc* c = clips().get(clip);
  return c && c->loops;
}
std::vector<float> ClipRegistry::synthesize(ClipHandle clip, int sample_rate) {
  const ClipDesc* c = clips().get(clip);
  // The function is tested too, as calling an empty std::function throws.
  return c && c->synthesize ? c->synthesize(sample_rate) : std::vector<float>{};
}
std::unique_ptr<ClipStream> ClipRegistry::stream(ClipHandle clip, int sample_rate) {
  const ClipDesc* c = clips().get(clip);
  // Null tells the mixer to hold the clip whole.
  return c && c->stream ? c->stream(sample_rate) : nullptr;
}
int ClipRegistry::count() { return clips().count(); }

}  // namespace sky
