#pragma once
// A decoration spot on the park map: a map object (type 5) whose name keys its saved state in the
// player's profile (the decoration on it, mirrored or not, whether the player has placed one). The
// decoration strategy creates the spots, places the decorations' pictures in their visual, makes empty
// spots pulse and marks them; the decoration panel works on the one spot the player clicked.
//
// The spot owns the two glows that mark it, both drawn from the decoration's glow picture
// "Images/ParkDecor/Glow/Glow_<Name>.png": yellow while the pointer is over it, light blue while it is
// selected (design mode, an empty spot). A spot whose picture holds no sprite gets neither glow nor tint.

#include "core3/Sprite.h"
#include "park/ParkObject.h"

#include <SFML/Graphics/Color.hpp>
#include <string>

struct DecorationEntry;

class CParkDecorObject : public CParkObject {
public:
    static constexpr int kObjectType = 5;
    static const sf::Color kSelectionColour;
    static const sf::Color kHoverColour;
    static const sf::Color kNormalColour;

    // The spot of that saved name; it pulses unless the player has placed a decoration there.
    explicit CParkDecorObject(std::string spotName);
    ~CParkDecorObject() override;

    const std::string& GetSpotName() const { return m_spotName; }
    void SetPulsing(bool pulsing) { m_pulsing = pulsing; }
    bool IsPulsing() const { return m_pulsing; }
    void SetSpotIndex(int index) { m_spotIndex = index; }
    int GetSpotIndex() const { return m_spotIndex; }
    bool HasSelectionGlow() const { return bool(m_selectionGlow); }
    bool HasHoverGlow() const { return bool(m_hoverGlow); }
    Core::THolder<Core::CSprite> GetHoverGlow() const { return m_hoverGlow; }
    Core::THolder<Core::CSprite> GetSelectionGlow() const { return m_selectionGlow; }
    // The empty-spot marker (a particle emitter in the map scene), empty while none is shown.
    void SetMarker(Core::THolder<Core::CComponent> marker) { m_marker = std::move(marker); }
    Core::THolder<Core::CComponent> GetMarker() const { return m_marker; }

    // The spot's saved state in the current profile, created empty when missing.
    DecorationEntry& GetSpotState() const;
    // Locked while the profile's unlock entry of the spot's index is not granted; an index outside
    // the profile's unlock list counts as locked.
    bool IsLocked() const;

    // The decoration's sprite: of the containers among the picture's children, the first sprite of the
    // last one that has a sprite; empty when none has.
    Core::THolder<Core::CSprite> FindSprite() const;
    // A glow sprite over the decoration's sprite (mirrored position on a flipped spot); empty without
    // a decoration sprite.
    Core::THolder<Core::CSprite> CreateGlowSprite() const;
    void ShowHoverGlow();
    void HideHoverGlow();
    void SetSelected(bool selected);

    // Forgets the glows' holders, then leaves the map as every map object does.
    void Remove(bool unload) override;

private:
    int m_spotIndex = 0;
    Core::THolder<Core::CSprite> m_selectionGlow;
    Core::THolder<Core::CSprite> m_hoverGlow;
    Core::THolder<Core::CComponent> m_marker;
    std::string m_spotName;
    bool m_pulsing = true;
};

namespace ParkDecor {
// The component as a container or a sprite; empty when it is of another class.
Core::THolder<Core::CContainer> ToContainer(const Core::THolder<Core::CComponent>& component);
Core::THolder<Core::CSprite> ToSprite(const Core::THolder<Core::CComponent>& component);
// A copy of the text with its first character upper-cased ("lamppost3" gives "Lamppost3").
std::string CapitalizeFirst(const std::string& text);
} // namespace ParkDecor
