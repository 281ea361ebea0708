#pragma once

#include "framework/View.h"
#include "framework/ViewListModel.h"

#include <algorithm>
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

    /// Shows an item for each key, in the keys' order, and then drops the items left over. An item already shown for a
    /// key (`isFor(item, key)`) stays, and so does its delegate with any touch that it holds; `make(key)` makes the
    /// others. Each item is handed its key (`update(item, key)`) before it shows in its new place.
    template <class Key, class IsFor, class Make, class Update>
    void arrange(const std::vector<Key> &keys, IsFor isFor, Make make, Update update)
    {
        Items leftOver = std::exchange(m_items, {});
        Items items;
        for (const Key &key : keys) {
            const auto shown =
                std::ranges::find_if(leftOver, [&](const ViewPtr<T> &item) { return item && isFor(*item, key); });
            items.push_back(shown == leftOver.end() ? make(key) : std::move(*shown));
            update(*items.back(), key);
        }
        QList<View *> views;
        for (const auto &item : items)
            views.append(item.get());
        m_items = std::move(items);
        m_model.arrange(views);
    }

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
