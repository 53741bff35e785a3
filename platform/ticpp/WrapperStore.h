#pragma once
// Owns the Node and Element views of one loaded document. Each library node gets one view, made on first
// use and found again through the library node's user-data pointer.

#include <memory>
#include <vector>

class TiXmlNode;

namespace ticpp {

class Node;

namespace detail {

    class WrapperStore {
    public:
        WrapperStore();
        ~WrapperStore();

        // The view of node (an Element for element nodes); null for null.
        Node* Wrap(TiXmlNode* node);

    private:
        std::vector<std::unique_ptr<Node>> m_views;
    };

} // namespace detail
} // namespace ticpp
