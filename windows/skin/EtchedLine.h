#pragma once

#include <QWidget>

namespace ostrel {

// An engraved separator line along the top or bottom edge of its rectangle,
// as under the board and between the Result dialog's gauge and its buttons.
class EtchedLine final : public QWidget {
    Q_OBJECT

public:
    enum class Edge { Top, Bottom };

    EtchedLine(Edge edge, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Edge edge_;
};

} // namespace ostrel
