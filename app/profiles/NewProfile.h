#pragma once
// Helpers of the new-profile defaults (CProfileManager::ApplyNewProfileDefaults).

#include <string>

// True when text ends with suffix where suffix first occurs in text (searched from the start); with
// ignoreCase both are upper-cased first. So "abcabc" does not end with "abc" by this test.
bool StringEndsWith(const std::string& text, const std::string& suffix, bool ignoreCase);
