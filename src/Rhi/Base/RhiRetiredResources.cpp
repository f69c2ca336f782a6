#include "Rhi/Base/RhiRetiredResources.h"

#include "Rhi/Base/RhiCleanupRegistry.h"
#include "Rhi/Base/RhiIncludes.h"
#include "Rhi/Base/RhiWindowAccess.h"

#include <QQuickWindow>
#include <QRunnable>

#include <memory>
#include <mutex>
#include <utility>

namespace {

thread_local RhiRetiredResources* t_scope = nullptr;

// The resources, deleted once by whichever comes first: the render job, the QRhi's cleanup, or
// the job's destruction by a window that stopped rendering.
class RetiredBatch {
public:
    explicit RetiredBatch(std::vector<QRhiResource*> resources)
        : m_resources(std::move(resources))
    {
    }
    ~RetiredBatch() { deleteAll(); }

    void deleteAll()
    {
        std::vector<QRhiResource*> resources;
        {
            std::lock_guard lock(m_mutex);
            resources.swap(m_resources);
        }
        for (QRhiResource* resource : resources)
            delete resource;
    }

private:
    std::mutex m_mutex;
    std::vector<QRhiResource*> m_resources;
};

class RetiredResourcesJob : public QRunnable {
public:
    RetiredResourcesJob(QRhi* rhi, std::vector<QRhiResource*> resources)
        : m_rhi(rhi)
        , m_batch(std::make_shared<RetiredBatch>(std::move(resources)))
    {
        RhiCleanupRegistry::add(m_rhi, this, [batch = m_batch] { batch->deleteAll(); });
    }
    ~RetiredResourcesJob() override
    {
        RhiCleanupRegistry::remove(m_rhi, this);
        m_batch->deleteAll();
    }
    void run() override { m_batch->deleteAll(); }

private:
    QRhi* m_rhi;
    std::shared_ptr<RetiredBatch> m_batch;
};

} // namespace

RhiRetiredResources::RhiRetiredResources(QQuickWindow* window)
    : m_window(window)
    , m_outer(t_scope)
{
    t_scope = this;
}

RhiRetiredResources::~RhiRetiredResources()
{
    t_scope = m_outer;
    if (m_resources.empty())
        return;
    QRhi* rhi = m_window ? windowRhi(m_window) : nullptr;
    if (!rhi) {
        for (QRhiResource* resource : m_resources)
            delete resource;
        return;
    }
    m_window->scheduleRenderJob(
        new RetiredResourcesJob(rhi, std::move(m_resources)), QQuickWindow::BeforeSynchronizingStage);
    m_window->update();
}

bool RhiRetiredResources::take(QRhiResource* resource)
{
    if (!t_scope)
        return false;
    t_scope->m_resources.push_back(resource);
    return true;
}
