#pragma once

#include <QPoint>
#include <QPointer>
#include <QWidget>

class SkinCaptionButton;

// The caption strip of a skinned, frameless window: the window's icon and
// title followed by a navy suffix, a minimize and a close box. Dragging the
// strip moves the window, through the window manager when it offers that.
class SkinTitleBar : public QWidget {
public:
    explicit SkinTitleBar(QWidget* parent = nullptr);

    // Text drawn after the title in navy; "II" unless changed, empty for none.
    void setSuffix(const QString& suffix);
    QString suffix() const { return m_suffix; }
    // Title and suffix as the strip shows them, e.g. "Ostrel II".
    QString displayedText() const;

    // Dialogs have a close box only.
    void setMinimizeBoxVisible(bool visible);

    SkinCaptionButton* minimizeBox() const { return m_minimize; }
    SkinCaptionButton* closeBox() const { return m_close; }

    QSize sizeHint() const override;

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void watchWindow();
    void placeBoxes();

    QString m_suffix;
    SkinCaptionButton* m_minimize;
    SkinCaptionButton* m_close;
    QPointer<QWidget> m_watched;
    bool m_dragging = false;
    QPoint m_dragOffset;
};
