// The marks of sounding notes drawn over the staff view by the RHI, in a real window on the
// test display, read back by pixels: the ledger lines and the note head of a sounding note
// where the staff places them, nothing where no note sounds.
#include "GuideDoubles.h"

#include "Guides/Staff/AmbitusView.h"
#include "Rhi/Base/RhiRenderContext.h"
#include "Support/RhiTestWindow.h"

#include <gtest/gtest.h>

#include <memory>

using namespace GuideTest;
using Sprite = AmbitusView::StaffSprite;

namespace {

class StaffMarksRender : public ::testing::Test {
protected:
    void SetUp() override
    {
        session.setAxis(true, 100.0, 1600.0, 400);
        view = std::make_unique<AmbitusView>(&session, 0, nullptr, 1);
        view->setGeometry(QRect(0, 0, 100, 400));
        view->paintNow(); // measures the music font
        window = RhiTest::showWindow(100, 400);
        ASSERT_NE(window->root(), nullptr);
        window->onSync = [this](RhiRenderContext& ctx) { view->enqueueDrawables(ctx); };
    }

    // Pixels in rect that have the marks' colour.
    int marked(const QImage& image, const QRect& rect) const
    {
        int n = 0;
        const QRect r = rect.intersected(image.rect());
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                n += RhiTest::near(image.pixelColor(x, y), view->textColor(), 24) ? 1 : 0;
        return n;
    }

    FakeGuideSession session;
    std::unique_ptr<AmbitusView> view;
    std::unique_ptr<RhiTest::RhiTestWindow> window;
};

TEST_F(StaffMarksRender, ASoundingNoteGetsItsLedgerLinesAndHead)
{
    const QImage before = window->grab();
    ASSERT_EQ(before.size(), QSize(100, 400));
    EXPECT_EQ(marked(before, before.rect()), 0);

    session.tones.channels[0].push_back(ToneSelection::fromNote(72, 72)); // C6: ledgers on A5 and C6
    window->update();
    const QImage image = window->grab();
    const std::vector<Sprite>& sprites = view->overlaySprites();
    ASSERT_EQ(sprites.size(), 3u);
    for (const Sprite& sprite : sprites) {
        const QRect& r = sprite.rect;
        if (sprite.kind == Sprite::LedgerLine) {
            // The whole line, at its middle row.
            const QRect row(r.left() + 1, r.center().y(), r.width() - 2, 1);
            EXPECT_EQ(marked(image, row), row.width()) << r.x() << "," << r.y();
        } else {
            EXPECT_GT(marked(image, r), r.width() * r.height() / 10) << r.x() << "," << r.y();
        }
    }
    // Far from the note nothing is marked.
    EXPECT_EQ(marked(image, QRect(0, 300, 100, 100)), 0);

    session.tones.channels[0].clear();
    window->update();
    EXPECT_EQ(marked(window->grab(), QRect(0, 0, 100, 400)), 0);
}

} // namespace
