#ifndef TOUCHGFX_MVP_MVPHEAP_HPP
#define TOUCHGFX_MVP_MVPHEAP_HPP

#include <touchgfx/mvp/Partition.hpp>

namespace touchgfx
{
class MVPApplication;

/**
 * The storage of the one presenter, screen and transition alive at a time. Holds references
 * only, so a derived heap may construct its partitions after this base.
 */
class MVPHeap
{
public:
    MVPHeap(AbstractPartition& presenters, AbstractPartition& screens, AbstractPartition& transitions, MVPApplication& app)
        : presenterStorage(presenters), screenStorage(screens), transitionStorage(transitions), frontendApplication(app)
    {
    }
    virtual ~MVPHeap() {}

    AbstractPartition& presenterStorage;
    AbstractPartition& screenStorage;
    AbstractPartition& transitionStorage;
    MVPApplication& frontendApplication;

private:
    MVPHeap(const MVPHeap&) = delete;
    MVPHeap& operator=(const MVPHeap&) = delete;
};
} // namespace touchgfx

#endif
