/*
 * Draws thick, smooth-edged curves from instance records held in one buffer set per batch. A batch
 * starts with beginScope, which makes its set active; the setters then write to that set's
 * uniforms and mark them dirty for upload. Values that depend on the view size are written to set
 * 0 and reach later sets by copying, so set 0 has to be right before other batches open. Shader
 * bindings are kept per set and made when first needed or when the colour texture changes.
 * Subclasses supply the record layout and the vertex shader.
 */
#pragma once

// Antialiased curves of a chosen width: each record is one instance of a
// ten-corner mesh (a segment body and a fan that rounds the join), placed by
// the vertex stage. Every batch (one curve, colour or row) has its own
// buffer set. The colour may come from a colour texture, one row per batch.
//
// Threads: render thread, under the global render lock.

#include "Rhi/Sinks/ArgbColor.h"
#include "Rhi/Sinks/LineNormalUniforms.h"
#include "Rhi/Sinks/RhiMultiBufferDrawable.h"

#include <QMatrix4x4>
#include <QVector3D>

#include <cstring>

// The base class depends on T, so its members are reached through this-> or Base::; an unqualified
// name would not be looked up there.
template <typename T>
class LineNormalSinkRhi : public RhiMultiBufferDrawable<LineNormalVertexUniforms, LineNormalFragmentUniforms, T> {
    using Base = RhiMultiBufferDrawable<LineNormalVertexUniforms, LineNormalFragmentUniforms, T>;

public:
    using BufferSet = typename Base::BufferSet;
    // Six triangles of three indices. It must equal the length of the list in uploadStaticData.
    static constexpr quint32 kIndicesPerInstance = 18;

    LineNormalSinkRhi(bool useColorTexture, bool alternateStyle)
        : m_useColorTexture(useColorTexture)
        , m_alternateStyle(alternateStyle)
    {
    }

    ~LineNormalSinkRhi() override { freeOwnResources(); }

    virtual int vertexShaderIndex() const = 0;
    // The colour texture takes precedence: alternateStyle matters only when no colour texture is
    // used.
    virtual int fragmentShaderIndex() const
    {
        return m_useColorTexture ? 29 : (m_alternateStyle ? 47 : 39);
    }

    quint32 indexCount() const override { return kIndicesPerInstance; }

    // Opens the frame's next batch: set 0's uniforms are copied into it and
    // its records emptied.
    int beginScope()
    {
        // Sets are reused by index, and a new one is appended only when the index passes the end
        // of the list.
        const int index = this->usedBufferSets++;
        if (index >= int(this->bufferSets.size()))
            this->appendBufferSet();
        // Placed after the append because it does nothing while there are no sets, and before the
        // copy below so that a later set does not inherit outdated screen values.
        initUniformBuffer();
        this->activeBufferSet = index;
        BufferSet& set = this->bufferSets[size_t(index)];
        // Copies both blocks whole, so the batch also starts with set 0's current colour, matrix
        // and row. Set 0 itself keeps what it had.
        if (index != 0) {
            set.vertexUniforms = this->bufferSets[0].vertexUniforms;
            set.fragmentUniforms = this->bufferSets[0].fragmentUniforms;
            set.uniformsDirty = true;
        }
        set.vertices.clear();
        return index;
    }

    // Recomputes the active set alone; sets opened earlier keep the width they were given.
    void setLineWidth(float width)
    {
        m_lineWidth = width;
        updateLineWidth();
    }
    void updateLineWidth() { applyLineWidth(this->activeSet()); }
    float lineWidth() const { return m_lineWidth; }

    void setMVPMatrix(const QMatrix4x4& matrix)
    {
        std::memcpy(this->activeSet().vertexUniforms.mvp, matrix.constData(), sizeof(float) * 16);
        this->activeSet().uniformsDirty = true;
    }

    void setUniformColor(unsigned int argb)
    {
        const ArgbColorF c = argbToColorF(argb);
        float* color = this->activeSet().fragmentUniforms.color;
        color[0] = c.r;
        color[1] = c.g;
        color[2] = c.b;
        color[3] = c.a;
        this->activeSet().uniformsDirty = true;
    }

    void setAntialiasing(float inner, float outer)
    {
        this->activeSet().fragmentUniforms.antialiasInner = inner;
        this->activeSet().fragmentUniforms.antialiasOuter = outer;
        this->activeSet().uniformsDirty = true;
    }

    void setNumRows(int rows) { m_numRows = rows; }
    int numRows() const { return m_numRows; }
    void setRowForActiveBufferSet(int row)
    {
        if (!m_useColorTexture)
            return;
        // The half aims at the middle of a texel row, so linear filtering does not mix in a
        // neighbouring row: row 2 of 4 gives 2.5 / 4 = 0.625. setNumRows does not update this
        // value, so call it first, with a non-zero count.
        this->activeSet().fragmentUniforms.rowCoordinate = (row + 0.5f) / float(m_numRows);
        this->activeSet().uniformsDirty = true;
    }

    void setTexture(QRhiTexture* texture)
    {
        if (texture == m_colorTexture)
            return;
        m_colorTexture = texture;
        // Existing bindings refer to the old texture. They are dropped here and made again by
        // shaderResourcesFor. The sink does not take ownership of the texture passed in.
        releaseBindings();
    }
    bool hasTexture() const { return m_colorTexture != nullptr; }

    void setUseColorTexture(bool on)
    {
        if (on == m_useColorTexture)
            return;
        // The fragment shader is picked in createPipeline, so a pipeline that already exists keeps
        // its shader until that runs again.
        m_useColorTexture = on;
        if (!on)
            m_colorTexture = nullptr;
    }

    void setIsVertical(bool vertical)
    {
        if (vertical == m_isVertical)
            return;
        m_isVertical = vertical;
        if (m_devicePixelRatio > 0 && m_xScale > 0 && m_yScale > 0)
            updatePixelSize();
        // Makes the next initUniformBuffer, normally from beginScope, write the new orientation
        // into set 0.
        m_screenUniformsInitialized = false;
    }

    void onResize(int width, int height, double devicePixelRatio) override
    {
        m_xScale = 2.0f / width;
        m_yScale = 2.0f / height;
        m_devicePixelRatio = float(devicePixelRatio);
        m_viewWidth = width;
        m_viewHeight = height;
        updatePixelSize();
        // With no set to write to, the work is left to the first beginScope, which finds the flag
        // cleared.
        if (this->bufferSets.empty()) {
            m_screenUniformsInitialized = false;
            return;
        }
        writeScreenUniforms();
    }

    void initUniformBuffer()
    {
        if (!m_screenUniformsInitialized && !this->bufferSets.empty())
            writeScreenUniforms();
    }

    void copyScreenUniformsFromBuffer0()
    {
        // Set 0 is the source, so there is nothing to copy. For other sets the blocks are replaced
        // whole, which also discards a colour or row set on them earlier; call this before those
        // setters.
        if (this->activeBufferSet == 0)
            return;
        BufferSet& set = this->activeSet();
        set.vertexUniforms = this->bufferSets[0].vertexUniforms;
        set.fragmentUniforms = this->bufferSets[0].fragmentUniforms;
        set.uniformsDirty = true;
    }

    // Maps pixel 0 to -1 and the full extent to 1: at a width of 800, pixel 400 gives 400 x 0.0025
    // - 1 = 0.
    float xPos(float pixels) const { return pixels * m_xScale - 1.0f; }
    float yPosP(float pixels) const { return pixels * m_yScale - 1.0f; }
    float pixelSize() const { return m_pixelSize; }
    float antialiasInner() const { return m_antialiasInner; }

    void uploadStaticData(QRhiResourceUpdateBatch* batch) override
    {
        // The first two triangles form the quad 8, 9, 2, 1; the other four fan out from corner 0
        // over corners 3 to 7. The mesh is the same for all instances, so it is uploaded once per
        // index buffer.
        if (!this->indexBuffer)
            this->indexBuffer = RhiResources::uploadIndices(
                this->rhi, batch, { 8, 9, 1, 9, 2, 1, 0, 4, 3, 0, 5, 4, 0, 6, 5, 0, 7, 6 });
    }

    void releaseGraphicsResources() override
    {
        freeOwnResources();
        m_screenUniformsInitialized = false;
        Base::releaseGraphicsResources();
    }

    QRhiShaderResourceBindings* shaderResourcesFor(BufferSet& set) override
    {
        const size_t i = size_t(this->setIndex(set));
        // Bindings are found by set index, so sets added since the last call get theirs in order
        // up to this one.
        while (m_shaderBindings.size() <= i)
            appendBindings(this->bufferSets[m_shaderBindings.size()]);
        // Compares with the texture this set was bound to, so a changed texture costs one rebuild
        // for the set and later calls reuse it.
        if (m_useColorTexture && m_bindingTextures[i] != m_colorTexture) {
            RhiResources::release(m_shaderBindings[i]);
            m_shaderBindings[i] = makeBindings(set);
            m_bindingTextures[i] = m_colorTexture;
        }
        return m_shaderBindings[i];
    }

    bool createPipeline(QRhi* r, QRhiRenderTarget* renderTarget) override
    {
        // Sampler and texture must exist before the bindings are made below, since makeBindings
        // puts both pointers into them.
        if (m_useColorTexture) {
            ensureColorSampler();
            if (!m_colorTexture)
                ensurePlaceholderColorTexture();
        }
        releaseBindings();
        RhiResources::release(this->pipeline);
        for (BufferSet& set : this->bufferSets)
            appendBindings(set);
        // The first set's bindings supply the layout. Those of the other sets come from the same
        // makeBindings and match it. Without any set, null is passed.
        this->pipeline = RhiResources::newPipeline(r, renderTarget, shaderFromCacheIndex(vertexShaderIndex()),
            shaderFromCacheIndex(fragmentShaderIndex()), vertexInputLayout(),
            m_shaderBindings.empty() ? nullptr : m_shaderBindings.front(), RhiResources::alphaBlend());
        return this->pipeline->create();
    }

    int bindingCount() const { return int(m_shaderBindings.size()); }
    QRhiTexture* colorTexture() const { return m_colorTexture; }

protected:
    virtual QRhiVertexInputLayout vertexInputLayout() const = 0;
    static QShader shaderFromCacheIndex(int index);

    void ensureColorSampler()
    {
        if (!this->rhi || m_colorSampler)
            return;
        m_colorSampler = this->rhi->newSampler(QRhiSampler::Linear, QRhiSampler::Linear, QRhiSampler::None,
            QRhiSampler::ClampToEdge, QRhiSampler::ClampToEdge);
        m_colorSampler->create();
    }

    void ensurePlaceholderColorTexture()
    {
        if (!this->rhi || m_colorTexture)
            return;
        if (!m_placeholderTexture) {
            m_placeholderTexture = this->rhi->newTexture(QRhiTexture::RGBA8, QSize(1, 1), 1, {});
            m_placeholderTexture->create();
        }
        m_colorTexture = m_placeholderTexture;
    }

    QRhiShaderResourceBindings* makeBindings(BufferSet& set)
    {
        QRhiShaderResourceBindings* srb = this->rhi->newShaderResourceBindings();
        QVarLengthArray<QRhiShaderResourceBinding, 3> list;
        list.append(QRhiShaderResourceBinding::uniformBuffer(
            0, QRhiShaderResourceBinding::VertexStage, set.vertexUniformBuffer));
        list.append(QRhiShaderResourceBinding::uniformBuffer(
            1, QRhiShaderResourceBinding::FragmentStage, set.fragmentUniformBuffer));
        if (m_useColorTexture)
            list.append(QRhiShaderResourceBinding::sampledTexture(
                2, QRhiShaderResourceBinding::FragmentStage, m_colorTexture, m_colorSampler));
        srb->setBindings(list.cbegin(), list.cend());
        srb->create();
        return srb;
    }

    void appendBindings(BufferSet& set)
    {
        // The two lists are parallel and indexed by buffer set, so they must grow together and in
        // set order.
        m_shaderBindings.push_back(makeBindings(set));
        m_bindingTextures.push_back(m_colorTexture);
    }

    void releaseBindings()
    {
        for (QRhiShaderResourceBindings*& srb : m_shaderBindings)
            RhiResources::release(srb);
        m_shaderBindings.clear();
        m_bindingTextures.clear();
    }

    void freeOwnResources()
    {
        // Bindings go first because they refer to the sampler and texture. The texture pointer is
        // cleared too, as it may point to the placeholder released below.
        releaseBindings();
        m_colorTexture = nullptr;
        RhiResources::release(m_colorSampler);
        RhiResources::release(m_placeholderTexture);
    }

    void updatePixelSize()
    {
        const float extent = m_isVertical ? float(m_viewHeight) : float(m_viewWidth);
        // A zero extent or ratio keeps the previous size instead of dividing by zero. A horizontal
        // view 800 wide at ratio 2 gives 1 / 1600.
        if (extent > 0 && m_devicePixelRatio > 0)
            m_pixelSize = 1.0f / (m_devicePixelRatio * extent);
    }

    void applyLineWidth(BufferSet& set)
    {
        const float w = m_lineWidth;
        float k;
        // Thin lines are widened by a larger factor and get a softer edge, starting nearer the
        // centre. At ratio 1 and a view width of 800, width 2 gives 2.25 x 2 x 0.5 = 2.25 pixels,
        // or 0.005625 in NDC. The upper bound of each band belongs to it.
        if (w <= 2.0f) {
            k = 2.25f;
            m_antialiasInner = 0.05f;
        } else if (w <= 4.0f) {
            k = 1.6f;
            m_antialiasInner = 0.4f;
        } else if (w <= 6.0f) {
            k = 1.35f;
            m_antialiasInner = 0.6f;
        } else {
            k = 1.2f;
            m_antialiasInner = 0.7f;
        }
        set.vertexUniforms.halfWidthX = k * w * 0.5f / m_devicePixelRatio * m_xScale;
        set.vertexUniforms.halfWidthY = k * w * 0.5f / m_devicePixelRatio * m_yScale;
        // Overwrites values from setAntialiasing, so that call has to follow a change of width.
        set.fragmentUniforms.antialiasInner = m_antialiasInner;
        set.fragmentUniforms.antialiasOuter = 1.0f;
        set.uniformsDirty = true;
    }

    void writeScreenUniforms()
    {
        BufferSet& set0 = this->bufferSets[0];
        set0.vertexUniforms.isVertical = m_isVertical ? 1.0f : 0.0f;
        // The half widths depend on the view scale and pixel ratio, so a resize has to compute
        // them again.
        applyLineWidth(set0);
        // Equals height / width: a view of 800 x 400 gives 0.0025 / 0.005 = 0.5.
        set0.vertexUniforms.aspect = m_xScale / m_yScale;
        set0.uniformsDirty = true;
        m_screenUniformsInitialized = true;
    }

    bool m_useColorTexture;
    bool m_alternateStyle;
    int m_numRows = 1;
    QRhiTexture* m_colorTexture = nullptr;
    QRhiSampler* m_colorSampler = nullptr;
    QRhiTexture* m_placeholderTexture = nullptr;
    bool m_screenUniformsInitialized = false;
    float m_xScale = 1.0f;
    float m_yScale = 1.0f;
    float m_devicePixelRatio = 1.0f;
    float m_pixelSize = 1.0f;
    float m_antialiasInner = 0.0f;
    float m_sampleOrigin = 0.0f;
    float m_sampleStep = 1.0f;
    float m_lineWidth = 1.0f;
    bool m_isVertical = true;
    int m_viewWidth = 0;
    int m_viewHeight = 0;
    std::vector<QRhiShaderResourceBindings*> m_shaderBindings;
    std::vector<QRhiTexture*> m_bindingTextures;
};

#include "Rhi/Shaders/ShaderCache.h"

// Defined below the include because shaderFromCache takes a plain int here and must be declared
// before this template is parsed.
template <typename T>
QShader LineNormalSinkRhi<T>::shaderFromCacheIndex(int index)
{
    return shaderFromCache(index);
}
