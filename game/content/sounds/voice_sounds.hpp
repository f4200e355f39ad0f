#pragma once
// The voice-overs of the start-up screens and the tutorial: radio calls made of synthetic
// syllables (a pitched buzz through vowel formants, consonant hiss, radio band and static), so
// no recorded speech ships. Registered as "voice_ready", "voice_engines", "voice_go",
// "voice_follow" and "voice_fire".

namespace sky {

// Adds the voice clips (once; later calls do nothing).
void register_voice_sounds();

}  // namespace sky
