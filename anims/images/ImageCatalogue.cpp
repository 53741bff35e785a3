/*
 * Walks the generated table and the global handles with the same index, so entry i and handle i
 * must mean the same image.
 */
#include "anims/images/ImageCatalogue.h"

#include "anims/images/ImageHandles.h"
#include "core3/TextureResource.h"

#include <string>

void InitImageCatalogue()
{
    using namespace Anims::Images;
    for (int i = 0; i < kImageCount; ++i) {
        const CatalogueEntry& entry = kCatalogueEntries[i];
        g_imageHandles[i] = Core::CTextureResource::CreateFromIntRect(
            std::string(entry.path), 0, 0, entry.width, entry.height, entry.mode);
    }
}
