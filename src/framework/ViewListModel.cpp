#include "framework/ViewListModel.h"

#include "framework/View.h"

int ViewListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_views.size());
}

QVariant ViewListModel::data(const QModelIndex &index, int) const
{
    return QVariant::fromValue<QObject *>(m_views.value(index.row()));
}

QHash<int, QByteArray> ViewListModel::roleNames() const
{
    return {{Qt::UserRole, "view"}};
}

void ViewListModel::insert(int row, View &view)
{
    beginInsertRows({}, row, row);
    m_views.insert(row, &view);
    endInsertRows();
}

void ViewListModel::remove(View &view)
{
    const int row = int(m_views.indexOf(&view));
    if (row < 0)
        return;
    beginRemoveRows({}, row, row);
    m_views.removeAt(row);
    endRemoveRows();
}

void ViewListModel::reset(QList<View *> views)
{
    beginResetModel();
    m_views = std::move(views);
    endResetModel();
}
