#pragma once
// The text component: a container holding a font, a text (with its text-table offset and size factor),
// a colour, a layout box centred on its origin and two alignments. It lays its text out again, as a new
// child container of glyph sprites, whenever one of them changes; the text is shrunk, never enlarged, to
// fit the box.

#include "core3/Container.h"
#include "core3/TextTable.h"

#include <SFML/Graphics/Color.hpp>
#include <cstdint>
#include <string>

namespace Core {

class CFontBase;

class CLabel : public CContainer {
public:
    // Vertical alignments: 0 top, 1 bottom, 2 centre; horizontal: 0 left, 1 right, 2 centre. Any other
    // value leaves the text where the layout put it on that axis.
    enum VerticalAlignment { AlignTop = 0, AlignBottom = 1, AlignMiddle = 2 };
    enum HorizontalAlignment { AlignLeft = 0, AlignRight = 1, AlignCenter = 2 };

    static THolder<CLabel> Create(THolder<CFontBase> font, const std::wstring& text, int tag,
        sf::Color colour, int horizontalAlignment, int verticalAlignment, float boxWidth,
        bool ignoreColorCodes, bool wordWrap);
    static THolder<CLabel> CreateFromEntry(THolder<CFontBase> font, const TextEntry& entry, int tag,
        sf::Color colour, int horizontalAlignment, int verticalAlignment, float boxWidth,
        bool ignoreColorCodes, bool wordWrap);
    static THolder<CLabel> CreateDefault();

    CLabel();
    ~CLabel() override;

    // Leaves the parent and forgets the laid-out text until the next layout.
    void Remove(bool unload) override;
    // A default label with CopyFrom(this): the tag and the name are not copied.
    THolder<CComponent> Clone() override;
    // Lays the text out again.
    virtual void Relayout();

    // Entry, alignments, font, transform, colour, box, flags, visibility and depth; then a layout.
    void CopyFrom(THolder<CLabel> source);

    void SetText(const std::wstring& text);
    void SetTextById(const std::wstring& id);
    void SetTextByKey(const std::wstring& key, const std::wstring& group);
    void SetColor(sf::Color colour);
    // Red in the lowest byte, then green, blue, and alpha in the highest.
    void SetColor(uint32_t packedColour);
    void SetFont(THolder<CFontBase> font);
    void SetVerticalAlignment(int alignment);
    void SetHorizontalAlignment(int alignment);
    void SetBoxWidth(float width);
    void SetBoxSize(float width, float height);
    void SetIgnoreColorCodes(bool ignore);
    // The UI's name for SetIgnoreColorCodes: true draws "^" as a character.
    void SetPlainText(bool plain) { SetIgnoreColorCodes(plain); }
    void SetWordWrap(bool wrap);
    // Stored only; no layout.
    void SetTag(int tag) { m_tag = tag; }

    int GetVerticalAlignment() const { return m_verticalAlignment; }
    int GetHorizontalAlignment() const { return m_horizontalAlignment; }
    // The number of laid-out lines; 0 without laid-out text.
    int GetLineCount() const;
    const std::wstring& GetText() const { return m_entry.text; }
    const TextEntry& GetTextEntry() const { return m_entry; }
    sf::Color GetColor() const { return m_colour; }
    THolder<CFontBase> GetFont() const;
    float GetBoxWidth() const { return m_boxWidth; }
    float GetBoxHeight() const { return m_boxHeight; }
    bool GetIgnoreColorCodes() const { return m_ignoreColorCodes; }
    bool GetWordWrap() const { return m_wordWrap; }
    int GetTag() const { return m_tag; }
    // The laid-out text (a child of the label), empty when there is none.
    THolder<CContainer> GetTextContainer() const { return m_textContainer; }

private:
    void DropTextContainer();

    int m_verticalAlignment = AlignTop;
    int m_horizontalAlignment = AlignLeft;
    THolder<CContainer> m_textContainer;
    THolder<CFontBase> m_font;
    TextEntry m_entry;
    float m_boxWidth = 0.0f;
    float m_boxHeight = 0.0f;
    sf::Color m_colour = sf::Color(255, 255, 255, 255);
    int m_tag = 0;
    bool m_ignoreColorCodes = false;
    bool m_wordWrap = false;
};

} // namespace Core
