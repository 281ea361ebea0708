#pragma once

#include "framework/Current.h"
#include "framework/View.h"
#include "framework/ViewListModel.h"

#include <QSet>
#include <QSize>

/// Knows which views are shown, tells the context when one joins or leaves, and stacks the overlays.
class Stage : public Current<Stage>
{
public:
    /// Overlays lie above the screens; within a layer, the later one is on top.
    enum class Layer { RootView, Stage, PopUp };

    explicit Stage(QSize size) : m_size(size) {}
    ~Stage();

    int width() const { return m_size.width(); }
    int height() const { return m_size.height(); }

    /// A view that its parent draws joins the stage: it is built and gets its mediator.
    void add(View &view);
    /// The same for a view that the stage draws, over the whole screen.
    void addOverlay(View &view, Layer layer);
    /// The view leaves the stage and loses its mediator. Nothing happens when it is not there.
    void remove(View &view);
    bool contains(View &view) const { return m_views.contains(&view); }

    /// Removes the view, cleans it up and deletes it on a later turn of the event loop.
    void discard(View &view);
    /// Deletes the discarded views now; for the end of the app, when there is no later turn.
    void deleteDiscarded();

    ViewListModel &overlays() { return m_overlays; }

    Callbacks<View &> viewAdded;
    Callbacks<View &> viewRemoved;

private:
    QSize m_size;
    QSet<View *> m_views;
    QHash<View *, Layer> m_layers;
    ViewListModel m_overlays;
    QObject m_discarded;
};
