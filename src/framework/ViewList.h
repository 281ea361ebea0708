#pragma once

#include "framework/View.h"
#include "framework/ViewListModel.h"

#include <utility>

/// The items of a list, owned together with the model that shows them.
template <class T>
class ViewList
{
public:
    using Items = std::vector<ViewPtr<T>>;

    /// Shows the new items and then drops the old ones, which cleans them up.
    void assign(Items items)
    {
        QList<View *> views;
        for (const auto &item : items)
            views.append(item.get());
        const Items replaced = std::exchange(m_items, std::move(items));
        m_model.reset(std::move(views));
    }

    void clear() { assign({}); }

    QAbstractItemModel *model() { return &m_model; }
    int size() const { return int(m_items.size()); }
    bool isEmpty() const { return m_items.empty(); }
    T &operator[](int index) const { return *m_items[index]; }
    auto begin() const { return m_items.begin(); }
    auto end() const { return m_items.end(); }

private:
    Items m_items;
    ViewListModel m_model;
};
