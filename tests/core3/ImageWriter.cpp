// stb's picture writer, for the pictures the tests save (PNG, JPEG). It is the library's code, not ours:
// compiled optimized and without the sanitizers' checks, as the test programs' instrumented build took
// over a second for each full-screen picture, and the tests save hundreds of them.
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>
