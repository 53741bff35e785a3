#pragma once
// Minimal stand-in of the park map object, to be completed with the park map: a game object with the
// integer kind by which the park's strategies tell map objects apart.

#include "core3/Xml/GameObject.h"

class CParkObject : public Core::Xml::CGameObject {
public:
    CParkObject() = default;
    ~CParkObject() override = default;

    void SetType(int type) { m_type = type; }
    int GetType() const { return m_type; }

private:
    int m_type = 0;
};
