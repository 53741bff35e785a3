#pragma once
// The track player of a key-frame animation: moves one component through a list of (time, pose) keys
// as the animator's progress runs from 0 to 1, by linear interpolation between the two keys around it.

#include "core3/RefCount.h"
#include "core3/Strategies.h"
#include "core3/TransformKey.h"

#include <cstddef>
#include <loki/TypeManip.h>
#include <utility>
#include <vector>

namespace Core {

class CComponent;

// Interpolates between (time, value) keys. The keys should ascend in time and end at time 1.0; the
// search stays inside the key array whatever they hold, and the last key is then treated as the final
// one. The segment search is incremental: forward play moves one segment at a time, reverse play steps
// back.
template <class T, class Tag, class Base> class CAnimKeyStrategy : public Base {
public:
    using Key = std::pair<float, T>;

    // Copies the keys; the search starts again from the first.
    void SetKeys(const std::vector<Key>& keys)
    {
        m_keys = keys;
        m_current = m_keys.empty() ? None : 0;
    }

    std::size_t GetKeyCount() const { return m_keys.size(); }

    // Writes the value at progress p. At the final key the value is written (and true returned) only
    // when it differs from what value holds; the search then starts from the first key again.
    bool Calc(T& value, const float& p) override
    {
        if (m_keys.empty())
            return false;
        const std::size_t last = m_keys.size() - 1;
        std::size_t c = m_current;
        if (c != None) {
            while (c > 0 && m_keys[c].first > p)
                --c;
            if (m_keys[c].first < 1.0f) {
                while (c < last && p > m_keys[c + 1].first)
                    ++c;
            }
        } else {
            c = 0;
            while (m_keys[c].first < 1.0f && c < last && p > m_keys[c + 1].first)
                ++c;
        }
        if (c < last && m_keys[c].first < 1.0f && m_keys[c + 1].first == p)
            ++c;

        if (m_keys[c].first >= 1.0f || c == last) {
            m_current = None;
            if (m_keys[c].second != value) {
                value = m_keys[c].second;
                return true;
            }
            return false;
        }

        m_current = c;
        const float t0 = m_keys[c].first;
        const float span = m_keys[c + 1].first - t0;
        // Two keys at one time leave no segment to interpolate in: the earlier key holds.
        const float w = span != 0.0f ? (p - t0) / span : 0.0f;
        value = m_keys[c].second * (1.0f - w) + m_keys[c + 1].second * w;
        return true;
    }

private:
    static constexpr std::size_t None = static_cast<std::size_t>(-1);

    std::vector<Key> m_keys;
    std::size_t m_current = None; // start of the segment in use; None after the final key
};

using CTransformKeyStrategy
    = CAnimKeyStrategy<CTransformKey, Loki::Int2Type<0>, DoBaseStrategy<CTransformKey>>;

class CKeyAnimator : public IUpdateble {
public:
    using KeyList = std::vector<std::pair<float, CTransformKey>>;

    static THolder<CKeyAnimator> Create(THolder<CComponent> target, const KeyList& keys);

    CKeyAnimator(THolder<CComponent> target, const KeyList& keys);
    ~CKeyAnimator() override;

    // Reads the target's pose (position, scale, rotation and its opacity as seen on screen: the world
    // opacity under a transform parent, else its own) and, when the keys give a new one for the
    // progress, sets position, scale, rotation and own opacity in one call.
    void Update(const float& progress) override;

    const THolder<CComponent>& GetTarget() const { return m_target; }

private:
    THolder<CComponent> m_target;
    CTransformKeyStrategy m_strategy;
};

} // namespace Core
