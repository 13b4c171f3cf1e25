#pragma once

namespace talvori {

// Shows the hourglass cursor over the whole program for as long as it lives. Guards nest: the
// normal cursor comes back when the last one ends.
class RelojDeArena final
{
public:
    RelojDeArena();
    ~RelojDeArena();
    RelojDeArena(const RelojDeArena&) = delete;
    RelojDeArena& operator=(const RelojDeArena&) = delete;
};

} // namespace talvori
