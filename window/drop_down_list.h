// Drop-down lists without typing whose opened list has a chosen height.
#pragma once

#include <QComboBox>
#include <cstdint>

// A non-editable combo box.  When an opened height is set, the box and its
// opened list together measure that many pixels: the list below the box is
// the opened height less the closed box, whatever the style would choose.
class DropDownList : public QComboBox {
 public:
  explicit DropDownList(QWidget* parent = nullptr);

  void SetOpenedHeight(int pixels) { openedHeight_ = pixels; }
  int OpenedHeight() const { return openedHeight_; }

  void showPopup() override;

 protected:
  // The design boxes are narrow (57 pixels for a four-digit year): the text
  // gets all the room left of the arrow instead of the style's padded field.
  void paintEvent(QPaintEvent* event) override;

 private:
  int openedHeight_ = 0;
};

namespace ModuleQuenboXelmar {

// Gives the drop-down box an overall height of heightPixels when opened (box
// and list together); its closed size and place do not change.  A box inside
// a frame (group box) is left alone.  For a DropDownList the height is exact;
// any other combo box gets as many whole rows as fit.
void SetDropDownHeight(QComboBox* box, int32_t heightPixels);

}  // namespace ModuleQuenboXelmar
