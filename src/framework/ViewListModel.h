#pragma once

#include <QAbstractListModel>

class View;

/// Views in a row, for a Repeater or a list whose delegate takes the role "view". It does not own them: take a view
/// out before dropping it.
class ViewListModel : public QAbstractListModel
{
    Q_OBJECT

public:
    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    const QList<View *> &views() const { return m_views; }
    void insert(int row, View &view);
    void remove(View &view);
    void reset(QList<View *> views = {});
    /// Takes these views in this order one step at a time, so that a view that stays keeps its delegate. A list view
    /// drops the delegates of the views taken out at its next layout, which must come before those views go.
    void arrange(const QList<View *> &views);

private:
    QList<View *> m_views;
};
