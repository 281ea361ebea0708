#include "views/ui/popup/StatusSpinner.h"

#include <algorithm>

StatusSpinner::StatusSpinner(const Text &message, bool modal) : m_message(message.value_or("")), m_isModal(modal)
{
    const ViewListModel *overlays = &Stage::current().overlays();
    connect(overlays, &ViewListModel::rowsInserted, this, &UiView::changed);
    connect(overlays, &ViewListModel::rowsRemoved, this, &UiView::changed);
}

ViewPtr<StatusSpinner> StatusSpinner::show(const Text &message, bool modal, Stage::Layer layer)
{
    auto spinner = makeView<StatusSpinner>(message, modal);
    Stage::current().addOverlay(*spinner, layer);
    return spinner;
}

bool StatusSpinner::coversTheScreen()
{
    return std::ranges::any_of(Stage::current().overlays().views(), [](View *view) {
        const auto *spinner = qobject_cast<StatusSpinner *>(view);
        return spinner && spinner->isModal();
    });
}

bool StatusSpinner::isCovered() const
{
    const QList<View *> &overlays = Stage::current().overlays().views();
    const auto top = std::find_if(overlays.rbegin(), overlays.rend(),
                                  [](View *view) { return qobject_cast<StatusSpinner *>(view); });
    return top != overlays.rend() && *top != this;
}
