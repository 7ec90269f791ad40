#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "board/cell_controller.h"
#include "engine/ui/controls.h"

namespace pellora {

struct CarouselConstants {
  enum class iCarouselType {
    iCarouselTypeLinear,
    iCarouselTypeScaledLinear,
    iCarouselTypeCoverFlow,
    iCarouselTypeScaledCoverFlow,
  };
};

/// Carries a tapped cell's place in the row, and its own index.
using CarouselEvent = Event<int, int>;

/// The row of machines. The cell nearest to the centre is the current one, and its place gives the scene's number.
/// The cells exist only while the carousel is active.
class CarouselController final : public Component {
 public:
  using Type = CarouselConstants::iCarouselType;

  /// The current scene, counted from 1.
  int GetSelectSceneIndex() const { return std::max(0, m_centerCellIndex + 1); }
  /// The scene that the carousel opens on.
  void SetDefaultSceneIndex(int sceneIndex) { m_defaultIndex = std::max(0, sceneIndex - 1); }
  void StartDrag();
  void EndDrag() { m_dragging = false; }
  void OnBuyBtnClicked();
  void AddCell();
  void RemoveCell(int index);
  void RemoveCenterCell() { RemoveCell(m_centerCellIndex); }

  CarouselEvent _onCellClickedEvent;
  Type _carouselType = Type::iCarouselTypeLinear;
  /// An unbounded view, whose content is `_panel`.
  Ref<ScrollView> _scroll;
  Ref<Node> _scrollRT;
  Ref<Node> _panel;
  Ref<Node> _center;
  /// The path of the cell template.
  std::string _cell;
  Ref<Text> _title;
  /// The play button.
  Ref<Node> _entry;
  Ref<Button> _buyScene;
  Ref<Text> _scenePrice;
  Ref<Node> _imgBuyCoin, _imgBuyDollar;
  /// Snaps to the nearest cell after a drag.
  bool _shouldFocusCenter = true;
  /// Moves a tapped cell to the centre.
  bool _shouldCenterSelect = true;
  /// Builds `_totalCells` cells instead of taking the panel's children.
  bool _shouldAutoCreateCells = true;
  bool _shouldLoop = true;
  bool _isHorizontal = true;
  int _totalCells = 5;
  float _cellGap = 25;
  /// Rates of easing, per second.
  float _focusSpeed = 5, _scaleSpeed = 5, _rotateSpeed = 5, _moveSpeed = 10;
  /// Canvas units a second below which the snap starts.
  float _focusCenterVelocityThreshold = 50;
  /// The scale of the centred cell.
  Vec3 _scaleRatio{1};
  /// The turn of the cells after the centre, in degrees.
  Vec3 _coverflowAngles{0, 80, 0};

 private:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  void AdoptCell(Node& cell);
  void OnCellBtnCallback(CellController& sender, CellEventArgs e);
  void SetupCells(bool instant);
  Vec3 ScaleOf(const Node& cell) const;
  Quat RotationOf(int offsetIndex) const;
  void CheckBoundary();
  void MoveCell(int from, int to, float coordinate);
  void FindCenterCellIndex();
  void CheckAutoFocus();
  void CheckCenterSelect();
  void RefreshSceneName();

  int Count() const { return static_cast<int>(m_cellContainer.size()); }
  /// The place of a cell in the row, or -1.
  int PlaceOf(const Ref<Node>& cell) const;
  /// 0 for x, 1 for y.
  int Axis() const { return _isHorizontal ? 0 : 1; }
  bool CoastsPastAnEnd() const;
  void StopScroll() { _scroll->velocity = {0, 0}; }

  /// In row order.
  std::vector<Ref<Node>> m_cellContainer;
  bool m_dragging = false;
  /// The tapped cell, or -1.
  int m_selectIndex = -1;
  int m_centerCellIndex = 0;
  int m_defaultIndex = 0;
  /// Where the panel would stand if the current cell were centred.
  Vec3 m_dragStartPos{0};
};

}  // namespace pellora
