#pragma once
// The image catalogue of the generated scenes: every image they show, with its size and hit-test mode,
// declared once at start-up as a texture resource kept in a global handle. The handles' accessors are
// generated into "anims/images/ImageHandles.h".

namespace Anims::Images {

struct CatalogueEntry {
    const char* path; // relative to the data folder, '/' as separator
    int width;
    int height;
    int mode; // hit test: 0 never, 1 the whole rectangle, 2 pixels with alpha above 64
};

// The entries in catalogue order (kImageCount of them), from the generated table.
extern const CatalogueEntry kCatalogueEntries[];

} // namespace Anims::Images

// Creates the texture resource of every entry (the rectangle 0, 0, width, height on the sheet of its path,
// with its mode) and stores it in the entry's handle, releasing what the handle held. Opens no file.
void InitImageCatalogue();
