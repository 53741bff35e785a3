#pragma once
// Transparent videos carry a grey mask beside or below the colour picture; this folds the mask into the
// alpha byte of the picture's pixels, in place.

// Layouts of a decoded frame.
enum TheoraFrameLayout {
    TheoraLayoutPlain = 0, // the whole frame is the picture
    TheoraLayoutMaskRight = 1, // colour in the left half, mask in the right half
    TheoraLayoutMaskBelow = 2, // colour in the top half, mask in the bottom half
};

// rgbx holds width × height pixels of 4 bytes (red, green, blue, fourth byte), rows without gaps.
// MaskRight: the buffer's start becomes a picture width/2 pixels wide and height rows high whose fourth byte
// is the third byte of the mask pixel beside it. MaskBelow: the fourth byte of each pixel in the top height/2
// rows becomes the third byte of the mask pixel below it; the picture is the first height/2 rows.
// Plain or any other layout leaves the buffer as it is.
void TheoraFoldMask(unsigned char* rgbx, int width, int height, int layout);
