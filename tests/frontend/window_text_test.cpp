// Every text of the main window fits the room its control gives it, measured
// with the font the window draws in and the room as the style lays it out.
#include "qt_driver.h"
#include "window_support.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QFontMetricsF>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOption>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <string>

namespace {

// The part of a widget that its parents leave visible: a text past it is cut.
QRect unclipped(const QWidget* widget)
{
    QRect visible = widget->rect();
    QPoint offset;
    for (const QWidget* w = widget; w->parentWidget() && !w->isWindow(); w = w->parentWidget()) {
        offset += w->pos();
        visible = visible.intersected(w->parentWidget()->rect().translated(-offset));
    }
    return visible;
}

QStyleOptionButton buttonOption(const QAbstractButton* button)
{
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    option.icon = button->icon();
    option.iconSize = button->iconSize();
    if (const auto* push = qobject_cast<const QPushButton*>(button)) {
        if (push->autoDefault())
            option.features |= QStyleOptionButton::AutoDefaultButton;
        if (push->isDefault())
            option.features |= QStyleOptionButton::DefaultButton;
        if (push->isFlat())
            option.features |= QStyleOptionButton::Flat;
    }
    return option;
}

// Where the control's style draws its text: beside a check box's or radio
// button's mark, inside a button's frame, within a label's margins. A group
// box's title starts where the style puts it and may run to the box's edge.
QRect textRoom(const QWidget* widget)
{
    const QStyle* style = widget->style();
    QRect room;
    if (const auto* label = qobject_cast<const QLabel*>(widget)) {
        const int m = label->margin();
        room = label->contentsRect().adjusted(m, m, -m, -m);
    } else if (const auto* box = qobject_cast<const QCheckBox*>(widget)) {
        const QStyleOptionButton option = buttonOption(box);
        room = style->subElementRect(QStyle::SE_CheckBoxContents, &option, box);
    } else if (const auto* radio = qobject_cast<const QRadioButton*>(widget)) {
        const QStyleOptionButton option = buttonOption(radio);
        room = style->subElementRect(QStyle::SE_RadioButtonContents, &option, radio);
    } else if (const auto* push = qobject_cast<const QPushButton*>(widget)) {
        const QStyleOptionButton option = buttonOption(push);
        room = style->subElementRect(QStyle::SE_PushButtonContents, &option, push);
    } else if (const auto* group = qobject_cast<const QGroupBox*>(widget)) {
        QStyleOptionGroupBox option;
        option.initFrom(group);
        option.text = group->title();
        option.textAlignment = group->alignment();
        option.lineWidth = 1;
        option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
        if (group->isCheckable())
            option.subControls |= QStyle::SC_GroupBoxCheckBox;
        if (group->isFlat())
            option.features |= QStyleOptionFrame::Flat;
        room = style->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, group);
        room.setRight(group->rect().right());
    } else {
        ADD_FAILURE() << "no rule for the text room of a " << widget->metaObject()->className();
    }
    return room.intersected(unclipped(widget));
}

// The pixel columns a text covers in the widget's font from where it starts:
// its advance, or its ink where a glyph reaches past the advance.
int textWidth(const QString& text, const QWidget* widget)
{
    const QFontMetricsF metrics(widget->font(), widget);
    const QRectF ink = metrics.boundingRect(text);
    const qreal right = std::max(metrics.horizontalAdvance(text), ink.right());
    return static_cast<int>(std::ceil(right) - std::floor(std::min<qreal>(0, ink.left())));
}

TEST(MainWindow, EveryTextFitsTheRoomItsControlGivesIt)
{
    const auto form = openWindow();
    struct Row {
        TControl* control;
        QStringList texts = {}; // empty: what the layout gives it
    };
    const auto f = form.get();
    const Row rows[] = {
        {f->SpheresLabel},
        {f->CylindersLabel},
        {f->SidesLabel},
        {f->SegmentsLabel},
        {f->VMapGroupBox},
        {f->NoneRadioButton},
        {f->MinimalRadioButton},
        {f->AllRadioButton},
        {f->SurfacesGroupBox},
        {f->SeparateRadioButton},
        {f->CombineRadioButton},
        {f->SetSurfaceCheckBox},
        {f->LuminosityLabel},
        {f->DiffuseLabel},
        {f->SpecularityLabel},
        {f->GlossinessLabel},
        {f->ReflectionLabel},
        {f->StatusLabel,
         {shownText(f->StatusLabel->Handle()), "Processing", "Job complete", "Cannot read file", "Cannot write file",
          "Invalid parameters", "Unknown error"}},
        {f->InButton},
        {f->OutButton},
        {f->WriteButton},
    };
    // A caption added to the layout needs its row.
    for (const QWidget* shown : form->Handle()->findChildren<QWidget*>()) {
        const bool captioned = qobject_cast<const QLabel*>(shown) || qobject_cast<const QAbstractButton*>(shown) ||
                               qobject_cast<const QGroupBox*>(shown);
        if (captioned && shown->isVisible() && !shownText(shown).isEmpty()) {
            EXPECT_TRUE(std::any_of(std::begin(rows), std::end(rows),
                                    [&](const Row& row) { return row.control->Handle() == shown; }))
                << shown->objectName().toStdString() << " has no row";
        }
    }
    for (const Row& row : rows) {
        QWidget* widget = row.control->Handle();
        for (const QString& text : row.texts.isEmpty() ? QStringList{shownText(widget)} : row.texts) {
            SCOPED_TRACE(row.control->name() + " showing \"" + text.toStdString() + "\"");
            if (auto* label = qobject_cast<QLabel*>(widget))
                label->setText(text);
            const int width = textWidth(text, widget);
            const int room = textRoom(widget).width();
            EXPECT_LE(width, room) << "in " << widget->font().family().toStdString() << " at "
                                   << widget->font().pixelSize() << " px";
            RecordProperty(row.control->name() + " " + text.toStdString(),
                           std::to_string(width) + " of " + std::to_string(room));
        }
    }
}

} // namespace
