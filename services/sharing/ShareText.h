#pragma once
// The texts the share sheet gets: a title, and a message that names the game, links to its page
// in the store the build targets and ends with the name as a hashtag.

#include <string>

namespace ShareText {

std::string Title();
std::string Text();

}  // namespace ShareText
