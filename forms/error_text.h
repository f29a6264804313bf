// The text of the error box.
#pragma once

#include <string>
#include <string_view>

namespace forms {

// The message (UTF-8) as the box shows it: a full stop is added when the last
// character's code is above that of "."; a message that is empty or ends in a
// blank, a control character or one of "!" to "." is shown as it is.
std::string ErrorText(std::string_view message);

}  // namespace forms
