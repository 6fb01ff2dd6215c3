// SPDX-License-Identifier: GPL-3.0-or-later
// The listeners of a widget (not owned), told in the order they were added.
// A listener may add another while it is being told; the new one hears of
// the same event.
#pragma once

#include <cstddef>
#include <vector>

template <typename L>
class ListenerList {
public:
    void add(L* listener) { items.push_back(listener); }
    std::size_t size() const { return items.size(); }

    // Calls tell(listener) for each; indexes rather than iterators, so adding
    // from inside a call is safe.
    template <typename Tell>
    void tellEach(Tell&& tell) const {
        for (std::size_t i = 0; i < items.size(); ++i) tell(*items[i]);
    }

private:
    std::vector<L*> items;
};
