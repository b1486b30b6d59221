#pragma once
// The bold 12-pixel "ＭＳ ゴシック" that the balloon and the caption panel
// measure and draw with, created for each use.
#include "platform/gfx/Font.h"

constexpr int kHelpTextFontHeight = 12;

bool CreateHelpTextFont(platform::Font& font);
