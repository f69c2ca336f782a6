/*
 * Checks that a listener joins the current list when it is made, leaves it when it is destroyed,
 * and is notified in order of creation. Each Named appends its letter to a shared string, which
 * thus records who was called and when.
 */
#include "Core/Listeners/CustomUIListener.h"
#include "Core/Listeners/CustomUIListenerList.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

struct Named : CustomUIListener {
    Named(std::string& log, char name)
        : log(log)
        , name(name)
    {
    }
    void customUIChanged() override { log += name; }
    std::string& log;
    char name;
};

} // namespace

TEST(CustomUIListener, ListenersOfTheCurrentListAreNotifiedInTheOrderTheyCame)
{
    std::string log;
    Named early(log, 'e'); // made before any list: registered nowhere
    auto list = std::make_unique<CustomUIListenerList>();
    EXPECT_EQ(CustomUIListenerList::current(), list.get());
    EXPECT_FALSE(list->contains(&early));
    Named a(log, 'a');
    {
        Named b(log, 'b');
        Named c(log, 'c');
        list->notifyAll();
        EXPECT_EQ(log, "abc");
    }
    log.clear();
    list->notifyAll();
    EXPECT_EQ(log, "a") << "destroyed listeners left the list";

    // early and a outlive the list, so their destructors must cope with its absence.
    list.reset();
    EXPECT_EQ(CustomUIListenerList::current(), nullptr);
    Named late(log, 'l'); // and its destruction after the list touches nothing
}
