#pragma once
// Closing the settings with a volume moved but not saved asks whether to keep it: the sliders
// act at once, but only SAVE stores the volumes, so a plain close would look kept and be lost.
#include "engine/core/behaviour.hpp"
#include "engine/core/bindings.hpp"
#include "engine/core/object_ref.hpp"

namespace sky {

class AudioManager;

class UnsavedSettingsPrompt : public Behaviour {
 public:
  static constexpr const char* kClassName = "UnsavedSettingsPrompt";
  Ref<AudioManager> audio;
  Ref<GameObject> prompt;  // the question, over the settings

  static void bind(Binder<UnsavedSettingsPrompt>& b);

  // The close button and Esc: with the question up, back to the settings; with a volume not
  // saved, the question; else the settings close.
  void close_settings();
  // SAVE on the settings or on the question: store everything and close.
  void keep_changes();
  // The sliders go back to the stored volumes (heard at once) and the settings close.
  void drop_changes();
  bool unsaved() const;
};

}  // namespace sky
