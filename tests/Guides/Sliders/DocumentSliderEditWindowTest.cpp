// The window a slider edit was made in, as its undo step finds it again: by the window's id, so
// that a window made later where a closed one stood in memory is not taken for it.
#include "Guides/Sliders/Commands/DocumentSliderEditWindow.h"

#include "Engine/Documents/FileSessionFactory.h"
#include "Engine/Facade/AppEngine.h"
#include "EngineDoubles.h"
#include "Session/Document/FileSessionImplementation.h"
#include "Session/Document/SessionEnvironment.h"
#include "Session/Document/SessionHandle.h"

#include <gtest/gtest.h>

#include <memory>
#include <new>

namespace {

class DocumentSliderEditWindowTest : public ::testing::Test {
protected:
    DocumentSliderEditWindowTest()
    {
        engine.createImplementation(nullptr, std::make_unique<FakeAudioFactory>(false));
    }

    AppEngine engine { false, true };
    SessionEnvironment environment;
};

} // namespace

TEST_F(DocumentSliderEditWindowTest, AWindowMadeAtTheAddressOfTheClosedOneIsNotTakenForIt)
{
    auto first = std::make_unique<SessionHandle>(engine, environment, nullptr);
    first->setSelection(FrameRange(100, 200));

    // Each window of the document in turn takes the same storage.
    alignas(SessionHandle) unsigned char storage[sizeof(SessionHandle)];
    auto* edited = new (storage) SessionHandle(engine, environment, first.get());
    edited->setSelection(FrameRange(300, 400));
    DocumentSliderEditWindow window(*edited);
    EXPECT_EQ(window.timeSelection(), FrameRange(300, 400));

    edited->~SessionHandle();
    auto* later = new (storage) SessionHandle(engine, environment, first.get());
    ASSERT_EQ(static_cast<void*>(later), static_cast<void*>(edited));
    later->setSelection(FrameRange(500, 600));
    first->activate();
    EXPECT_EQ(window.timeSelection(), FrameRange(100, 200))
        << "the closed window is found as the document's active one, not as the window now at its address";
    later->~SessionHandle();
}
