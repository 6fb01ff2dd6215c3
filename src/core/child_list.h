// SPDX-License-Identifier: GPL-3.0-or-later
// The widgets of a screen or dialog, in drawing order, and the TDE that
// walks them by itself. Ticking and drawing
// walk the list from the first child to the last; an event goes to the last
// child (the one drawn on top) first and on down until one takes it. The
// children are not owned.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <vector>

#include "core/tde.h"

class ChildList {
public:
    ChildList() = default;
    ChildList(std::initializer_list<TDE*> children);

    // Puts `child` on top of the ones already there.
    void add(TDE* child);
    void add(std::initializer_list<TDE*> more);
    void tick(std::uint32_t now, std::uint32_t dt) const;
    // The shortest rest time of the children; kRestForever with none.
    std::uint32_t restTime() const;
    void draw() const;
    // From the top child down; true as soon as one takes the event, false when none does.
    bool handleEvent(const InputEvent& event) const;
    // The same from the first child to the last, for a list that holds an order of offering events.
    bool offerInTurn(const InputEvent& event) const;
    // Every child's settleAt.
    void settleAt(const Point& pointer) const;

    std::size_t size() const { return children.size(); }

private:
    std::vector<TDE*> children;
};

// A TDE whose tick, draw and events go to its children: a screen lists its
// widgets once and overrides only what does more than forward.
class ParentTDE : public TDE {
public:
    void tick(std::uint32_t now, std::uint32_t dt) override;
    // The children's; a screen whose tick does more overrides this too.
    std::uint32_t restTime() const override;
    void draw() override;
    // From the top child down; false when no child takes the event.
    bool handleEvent(const InputEvent& event) override;
    void settleAt(const Point& pointer) override;

protected:
    ChildList children;
};
