/*
 * Pairs a line edit that shows one dataset field with a "..." button whose click is passed on as
 * buttonClicked. The constructor registers an observer that re-reads the field on every dataset
 * event, and the destructor removes it, so the dataset must outlive the widget.
 */
#include "datasetfieldedit.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QToolButton>

DatasetFieldEdit::DatasetFieldEdit(Dataset& dataset, std::string field, QWidget* parent)
    : QWidget(parent), dataset_(dataset), field_(std::move(field)) {
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    edit_ = new QLineEdit(this);
    edit_->setStyleSheet("QLineEdit { background-color: white; font-family: 'MS Sans Serif'; font-size: 12px; }");
    edit_->setAccessibleName(QString::fromStdString(field_));  // named for what it holds
    button_ = new QToolButton(this);
    button_->setText("...");
    button_->setObjectName("EditButton0");
    layout->addWidget(edit_, 1);
    layout->addWidget(button_);
    connect(button_, &QToolButton::clicked, this, &DatasetFieldEdit::buttonClicked);
    observerId_ = dataset_.addObserver([this](DatasetEvent) { refresh(); });
    refresh();
}

DatasetFieldEdit::~DatasetFieldEdit() { dataset_.removeObserver(observerId_); }

QString DatasetFieldEdit::text() const { return edit_->text(); }

void DatasetFieldEdit::setReadOnly(bool readOnly) { edit_->setReadOnly(readOnly); }

bool DatasetFieldEdit::isReadOnly() const { return edit_->isReadOnly(); }

void DatasetFieldEdit::refresh() {
    // Shows an empty edit, without reading the field, when the dataset is closed, has no current
    // row (recNo below 0) or lacks the field.
    const bool onRow = dataset_.active() && dataset_.recNo() >= 0 && dataset_.fieldIndex(field_) >= 0;
    edit_->setText(onRow ? QString::fromStdString(dataset_.asString(field_)) : QString());
}
