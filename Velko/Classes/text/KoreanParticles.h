#pragma once

#include <string>

namespace orrin {

/// A Korean table writes "(으)로" where the word before it is not known until the text is filled, as with a number.
/// This puts in the form that the word takes as it is read: "으로" after a final consonant ("3으로", 삼), "로" after a
/// vowel or a final ㄹ ("2로", 이; "7로", 칠). A marker after anything else is left as it is.
std::string fitKoreanParticles(std::string text);

}  // namespace orrin
