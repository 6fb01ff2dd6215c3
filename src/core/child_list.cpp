// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/child_list.h"

#include <algorithm>

// Passes ticks, drawing, rest times and events on to a list of widgets, and ParentTDE hands its
// own calls to such a list. Drawing runs first to last and events last to first, so the child on
// top is asked first. The list does not own its children, so each pointer must stay valid while it
// is used.
ChildList::ChildList(std::initializer_list<TDE*> list) : children(list) {}

void ChildList::add(TDE* child) { children.push_back(child); }

void ChildList::add(std::initializer_list<TDE*> more) { children.insert(children.end(), more); }

void ChildList::tick(std::uint32_t now, std::uint32_t dt) const {
    for (TDE* child : children) child->tick(now, dt);
}

std::uint32_t ChildList::restTime() const {
    std::uint32_t rest = kRestForever;
    for (const TDE* child : children) rest = std::min(rest, child->restTime());
    return rest;
}

void ChildList::draw() const {
    for (TDE* child : children) child->draw();
}

bool ChildList::handleEvent(const InputEvent& event) const {
    // The first child to take the event ends the walk, so those beneath it do not see it.
    for (auto child = children.rbegin(); child != children.rend(); ++child)
        if ((*child)->handleEvent(event)) return true;
    return false;
}

bool ChildList::offerInTurn(const InputEvent& event) const {
    for (TDE* child : children)
        if (child->handleEvent(event)) return true;
    return false;
}

void ChildList::settleAt(const Point& pointer) const {
    // Unlike an event, this reaches every child, as nothing can take it.
    for (TDE* child : children) child->settleAt(pointer);
}

void ParentTDE::tick(std::uint32_t now, std::uint32_t dt) { children.tick(now, dt); }

std::uint32_t ParentTDE::restTime() const { return children.restTime(); }

void ParentTDE::draw() { children.draw(); }

bool ParentTDE::handleEvent(const InputEvent& event) { return children.handleEvent(event); }

void ParentTDE::settleAt(const Point& pointer) { children.settleAt(pointer); }
