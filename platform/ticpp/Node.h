#pragma once
// Read-only views of the nodes of a parsed XML document. Pointers handed out by a node belong to the
// Document they come from and stay valid until that document is destroyed or loads another text.
//
// The finders throw ticpp::Exception when nothing is found, unless asked not to: then they return null.
// "Value" is what the XML library calls the node's text: an element's name, a comment's or a text
// node's content.

#include <string>

class TiXmlNode;

namespace ticpp {

class Element;
namespace detail {
    class WrapperStore;
}

class Node {
public:
    virtual ~Node();
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    std::string Value() const;
    // True when the node has no child nodes of any kind (elements, text, comments).
    bool NoChildren() const;

    // Child nodes of any kind; with a value, the first whose value equals it exactly.
    Node* FirstChild(bool throwIfNoChildren = true) const;
    Node* FirstChild(const std::string& value, bool throwIfNoChildren = true) const;
    Node* NextSibling(bool throwIfNoSiblings = true) const;
    Node* NextSibling(const std::string& value, bool throwIfNoSiblings = true) const;

    // Character-pointer forms, so that a literal name is not taken for the bool argument.
    Node* FirstChild(const char* value, bool throwIfNoChildren = true) const
    {
        return FirstChild(std::string(value), throwIfNoChildren);
    }
    Node* NextSibling(const char* value, bool throwIfNoSiblings = true) const
    {
        return NextSibling(std::string(value), throwIfNoSiblings);
    }

    // Child elements only; with a value, the first whose name equals it exactly (case-sensitive).
    Element* FirstChildElement(bool throwIfNoChildren = true) const;
    Element* FirstChildElement(const std::string& value, bool throwIfNoChildren = true) const;
    Element* NextSiblingElement(bool throwIfNoSiblings = true) const;
    Element* NextSiblingElement(const std::string& value, bool throwIfNoSiblings = true) const;

    Element* FirstChildElement(const char* value, bool throwIfNoChildren = true) const
    {
        return FirstChildElement(std::string(value), throwIfNoChildren);
    }
    Element* NextSiblingElement(const char* value, bool throwIfNoSiblings = true) const
    {
        return NextSiblingElement(std::string(value), throwIfNoSiblings);
    }

    // This node as an element; throws when it is another kind of node.
    Element* ToElement() const;

protected:
    Node() = default;
    Node(TiXmlNode* node, detail::WrapperStore* store);

    TiXmlNode* m_node = nullptr;
    detail::WrapperStore* m_store = nullptr;

private:
    friend class detail::WrapperStore;

    Node* Wrap(TiXmlNode* node) const;
    Element* WrapElement(TiXmlNode* node) const;
};

} // namespace ticpp
