/*
 * Looks a class up by its key in one of three resource folders and has the factory found there
 * build a new object. The item and icon look-ups write an error line naming the key when there is
 * no factory, while the text look-up stays silent. The overloads without a stream write to
 * std::cout.
 */
#include "ispy/SceneFolders.h"

#include "anims/hidden_object/folders/PuzzleIcons.h"
#include "anims/hidden_object/folders/SceneAnimations.h"
#include "anims/hidden_object/folders/SceneTexts.h"
#include "core3/Registry/ContainerR.h"

#include <iostream>

namespace ISpy {

Core::THolder<Core::CContainer> CreateSceneAnimation(const std::string& key, std::ostream& out)
{
    const Core::THolder<Core::IContainerR> factory = Anims::SceneAnimations::Get(key);
    if (!factory) {
        out << "Error: Scene image couldn't find anim:" << key << '\n';
        return Core::THolder<Core::CContainer>();
    }
    return factory->Create();
}

Core::THolder<Core::CContainer> CreateSceneAnimation(const std::string& key)
{
    return CreateSceneAnimation(key, std::cout);
}

Core::THolder<Core::CContainer> CreateSceneText(const std::string& sceneName)
{
    // The key is the scene name with a suffix, so "Cave" is looked up as "Cave_text".
    const Core::THolder<Core::IContainerR> factory = Anims::SceneTexts::Get(sceneName + "_text");
    if (!factory)
        return Core::THolder<Core::CContainer>();
    const Core::THolder<Core::CContainer> overlay = factory->Create();
    // Create may yield an empty holder, which is passed on unplaced; 840 and 525 are half of 1680
    // and 1050.
    if (overlay)
        overlay->SetPosition(840.0f, 525.0f);
    return overlay;
}

Core::THolder<Core::CContainer> CreatePuzzleIcon(int number, std::ostream& out)
{
    const std::string key = "IspyPuzzleIcon" + std::to_string(number);
    const Core::THolder<Core::IContainerR> factory = Anims::PuzzleIcons::Get(key);
    if (!factory) {
        out << "Error: Puzzle icon couldn't find anim in PuzzleIcons:" << key << '\n';
        return Core::THolder<Core::CContainer>();
    }
    return factory->Create();
}

Core::THolder<Core::CContainer> CreatePuzzleIcon(int number) { return CreatePuzzleIcon(number, std::cout); }

} // namespace ISpy
