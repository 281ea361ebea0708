#include "framework/Stage.h"

#include <algorithm>

Stage::~Stage()
{
    deleteDiscarded();
}

void Stage::add(View &view)
{
    // Each step runs other people's code, which may take the view off again.
    m_views.insert(&view);
    view.initialize();
    if (contains(view))
        viewAdded(view);
    if (contains(view))
        view.creationComplete();
}

void Stage::addOverlay(View &view, Layer layer)
{
    add(view);
    if (!contains(view))
        return;
    const auto row = std::ranges::count_if(m_overlays.views(), [&](View *other) { return m_layers[other] <= layer; });
    m_layers.insert(&view, layer);
    m_overlays.insert(int(row), view);
}

void Stage::remove(View &view)
{
    if (!m_views.remove(&view))
        return;
    if (m_layers.remove(&view))
        m_overlays.remove(view);
    viewRemoved(view);
}

void Stage::discard(View &view)
{
    remove(view);
    view.cleanUp();
    view.setParent(&m_discarded);
    view.deleteLater();
}

void Stage::deleteDiscarded()
{
    // Deleting a view may discard those that it holds.
    while (!m_discarded.children().isEmpty())
        delete m_discarded.children().first();
}
