#pragma once
// Puts a voice-over on an object: the clip plays `wait` seconds after the object is first shown
// (a PlayVoice with one sound). Scene builders use it on subtitles and captions.
#include <string>

namespace sky {

class GameObject;
class PlayVoice;

PlayVoice& add_voice_over(GameObject& on, const std::string& clip, float wait);

}  // namespace sky
