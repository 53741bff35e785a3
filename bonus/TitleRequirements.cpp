/*
 * Returns an empty text for any title index, even one out of range.
 */
#include "bonus/TitleRequirements.h"

std::wstring GetTitleRequirementText(int /*title*/) { return std::wstring(); }
