/*
 * Runs a row of cells that can be dragged, coasts, wraps round and settles on one cell. Update
 * eases the cells to places counted from the current cell, carries an end cell round, picks the
 * cell nearest to the centre, and then lets the automatic snap or a tap pull the row in. These
 * steps meet in `m_dragStartPos`: SetupCells adds the panel's movement since that point to the
 * centre, so setting it to the panel's position calls the current cell to the centre. The order
 * matters, because wrapping shifts the places that the later steps read.
 */
#include "board/carousel_controller.h"

#include "foundation/logger.h"
#include "foundation/putils.h"
#include "tables/scene_tables.h"

namespace pellora {
namespace {

/// The least scale of a cell in the two scaled layouts.
constexpr float kLeastLinearScale = 0.6f;
constexpr float kLeastCoverFlowScale = 0.1f;

// The share of the remaining way to cover in this frame. At a rate of 10, a frame of 0.02 s covers
// 0.2 of it; from 0.1 s on the cap of 1 applies, so a slow frame lands on the target instead of
// overshooting.
float Easing(float rate) { return std::min(1.0f, Time::Delta() * rate); }

}  // namespace

void CarouselController::OnEnable() {
  m_dragStartPos = _panel->Position();
  m_centerCellIndex = m_defaultIndex;
  m_selectIndex = -1;
  Logger::Log("====> Default index: " + NumberText(m_defaultIndex));
  if (_shouldAutoCreateCells) {
    for (int i = 0; i < _totalCells; ++i) AddCell();
  } else {
    for (Node* child : _panel->Children()) AdoptCell(*child);
  }
  SetupCells(true);
  RefreshSceneName();
}

void CarouselController::OnDisable() {
  // The row is emptied before the first cell is destroyed, so nothing reached from here finds a
  // half-destroyed row. Cells taken from the panel's children are destroyed as well.
  for (const Ref<Node>& cell : std::exchange(m_cellContainer, {})) {
    if (cell) cell->Destroy();
  }
}

void CarouselController::Update() {
  _scroll->horizontal = _isHorizontal;
  _scroll->vertical = !_isHorizontal;
  // The steps below use the first, last and nearest cell, which an empty row does not have.
  if (m_cellContainer.empty()) return;
  SetupCells(false);
  CheckBoundary();
  FindCenterCellIndex();
  CheckAutoFocus();
  CheckCenterSelect();
  RefreshSceneName();
}

void CarouselController::AddCell() {
  StopScroll();
  if (Node* cell = PUtils::InstantiateDump(_cell, _panel.Get())) AdoptCell(*cell);
}

void CarouselController::AdoptCell(Node& cell) {
  // Taken before the cell joins the row, so the first cell gets 0. `_index` has to be set before
  // Init, which derives the scene from it.
  const int place = Count();
  m_cellContainer.emplace_back(cell);
  cell.SetName(NumberText(place));
  if (auto* controller = cell.Get<CellController>()) {
    controller->_index = place;
    controller->Init();
    controller->Clicked.Add(*this, &CarouselController::OnCellBtnCallback);
  }
}

void CarouselController::RemoveCell(int index) {
  if (index < 0 || index >= Count()) return;
  StopScroll();
  // The tapped cell is remembered itself, since its place may shift: with place 3 tapped, removing
  // place 1 makes it 2. If the tapped cell is the one removed, PlaceOf gives -1 and the tap is
  // forgotten.
  const Ref<Node> tapped = m_selectIndex < 0 ? nullptr : m_cellContainer[m_selectIndex];
  m_cellContainer[index]->DestroyNow();
  m_cellContainer.erase(m_cellContainer.begin() + index);
  m_selectIndex = PlaceOf(tapped);
}

int CarouselController::PlaceOf(const Ref<Node>& cell) const {
  const auto found = std::ranges::find(m_cellContainer, cell);
  return found == m_cellContainer.end() ? -1 : static_cast<int>(found - m_cellContainer.begin());
}

void CarouselController::StartDrag() {
  // Otherwise CheckCenterSelect would pull the row back to the tapped cell as soon as the drag
  // ends.
  m_selectIndex = -1;
  m_dragging = true;
  m_dragStartPos = _panel->Position();
}

void CarouselController::OnBuyBtnClicked() {
  // RemoveCell leaves this index alone until the next Update, so it may lie past the end of the
  // row.
  if (m_centerCellIndex < 0 || m_centerCellIndex >= Count()) return;
  if (auto* cell = m_cellContainer[m_centerCellIndex]->Get<CellController>()) cell->BuyScene(GetSelectSceneIndex());
}

void CarouselController::OnCellBtnCallback(CellController& sender, CellEventArgs e) {
  // Wrapping makes the place differ from the cell's own index: in a row of five, the cell added as
  // 0 reports place 4 once it has moved to the end.
  const int place = PlaceOf(sender.node());
  _onCellClickedEvent(place < 0 ? e.Index : place, e.Index);
  if (!_shouldCenterSelect) return;
  // Looked up again, because a listener of the event above may have changed the row.
  m_selectIndex = PlaceOf(sender.node());
  StopScroll();
}

void CarouselController::SetupCells(bool instant) {
  // While `m_dragStartPos` equals the panel's position this is the centre itself; otherwise it is
  // off by as much as the panel has moved since.
  const Vec3 origin = _center->Position() + _panel->Position() - m_dragStartPos;
  for (int i = 0; i < Count(); ++i) {
    Node& cell = *m_cellContainer[i];
    const int offsetIndex = i - m_centerCellIndex;
    Vec3 place = origin;
    place[Axis()] += (cell.Size().x + _cellGap) * static_cast<float>(offsetIndex);

    // Position comes first, since ScaleOf measures from where the cell now stands.
    cell.SetPosition(glm::mix(cell.Position(), place, instant ? 1 : Easing(_moveSpeed)));
    cell.SetLocalScale(glm::mix(cell.LocalScale(), ScaleOf(cell), instant ? 1 : Easing(_scaleSpeed)));
    cell.SetLocalRotation(
        glm::slerp(cell.LocalRotation(), RotationOf(offsetIndex), instant ? 1 : Easing(_rotateSpeed)));
  }
}

Vec3 CarouselController::ScaleOf(const Node& cell) const {
  const bool linear = _carouselType == Type::iCarouselTypeScaledLinear;
  if (!linear && _carouselType != Type::iCarouselTypeScaledCoverFlow) return Vec3(1);
  // Falls from 1 at the centre to 0 at half the view's width. In a view 1000 wide, a cell 150 away
  // gets 0.7; one 300 away gets 0.4, which the linear layout lifts to 0.6.
  const float nearness = 1 - glm::distance(cell.Position(), _center->Position()) / (_scrollRT->Size().x / 2);
  return std::max(nearness, linear ? kLeastLinearScale : kLeastCoverFlowScale) * _scaleRatio;
}

Quat CarouselController::RotationOf(int offsetIndex) const {
  if (_carouselType != Type::iCarouselTypeCoverFlow && _carouselType != Type::iCarouselTypeScaledCoverFlow) {
    return kNoRotation;
  }
  // The sign turns cells before the centre one way, those after it the other, and leaves the
  // current cell flat. In a vertical row the turn about y becomes one about x.
  const Vec3 angles = _coverflowAngles * glm::sign(static_cast<float>(offsetIndex));
  return FromEuler(_isHorizontal ? angles : Vec3(angles.y, 0, angles.z));
}

void CarouselController::CheckBoundary() {
  if (_cell.empty() || !_shouldLoop) return;
  // Half the length of the row, gaps included. Five cells of 300 with a gap of 25 give 812.5: when
  // the first is that far before the centre, the last is at 487.5, and the next free place is
  // 812.5, just where MoveCell puts the first.
  const float half = (m_cellContainer.front()->Size()[Axis()] + _cellGap) * static_cast<float>(Count()) / 2;
  const float centre = _center->Position()[Axis()];
  if (m_cellContainer.front()->Position()[Axis()] < centre - half) MoveCell(0, Count() - 1, centre + half);
  if (m_cellContainer.back()->Position()[Axis()] > centre + half) MoveCell(Count() - 1, 0, centre - half);
}

// `to` is the place after the cell has been taken out, so Count() - 1 means the end. The tapped
// index is corrected here, but the centre index is left to FindCenterCellIndex, which has to run
// afterwards.
void CarouselController::MoveCell(int from, int to, float coordinate) {
  const Ref<Node> tapped = m_selectIndex < 0 ? nullptr : m_cellContainer[m_selectIndex];
  const Ref<Node> cell = m_cellContainer[from];
  Vec3 position = cell->Position();
  position[Axis()] = coordinate;
  cell->SetPosition(position);
  m_cellContainer.erase(m_cellContainer.begin() + from);
  m_cellContainer.insert(m_cellContainer.begin() + to, cell);
  m_selectIndex = PlaceOf(tapped);
}

void CarouselController::FindCenterCellIndex() {
  const Vec3 centre = _center->Position();
  const Ref<Node>& nearest = *std::ranges::min_element(
      m_cellContainer, {}, [centre](const Ref<Node>& cell) { return glm::distance(cell->Position(), centre); });
  m_centerCellIndex = PlaceOf(nearest);
  // Makes SetupCells count from where the nearest cell stands now, so a change of current cell
  // does not make the row jump.
  m_dragStartPos = _panel->Position() + centre - nearest->Position();
}

// True when a row that does not loop has its leading end beyond the centre with no more cells to
// come. The snap then starts without waiting for the speed to drop.
bool CarouselController::CoastsPastAnEnd() const {
  if (_shouldLoop) return false;
  const float centre = _center->Position()[Axis()];
  return _scroll->velocity[Axis()] > 0 ? m_cellContainer.front()->Position()[Axis()] > centre
                                       : m_cellContainer.back()->Position()[Axis()] < centre;
}

void CarouselController::CheckAutoFocus() {
  if (!_shouldFocusCenter || m_selectIndex >= 0 || m_dragging) return;
  if (std::abs(_scroll->velocity.x) > _focusCenterVelocityThreshold && !CoastsPastAnEnd()) return;
  StopScroll();
  m_dragStartPos = _panel->Position();
}

// Runs after FindCenterCellIndex to put the tapped cell in place of the nearest one. The tap stays
// in force, frame after frame, until a drag begins.
void CarouselController::CheckCenterSelect() {
  if (!_shouldCenterSelect || m_dragging || m_selectIndex < 0) return;
  StopScroll();
  m_centerCellIndex = m_selectIndex;
  m_dragStartPos = _panel->Position();
}

void CarouselController::RefreshSceneName() {
  const SceneTemplate* scene = SceneTemplate::OfScene(GetSelectSceneIndex());
  // For a number without a table row, the title, price and buttons keep their last state.
  if (!scene) return;
  const bool unlocked = PUtils::GetSceneUnlocked(GetSelectSceneIndex());
  _title->text = scene->SceneName;
  _entry->SetActive(unlocked);
  _scenePrice->text = LabelText(scene->unlockNum);
  _imgBuyCoin->SetActive(scene->unlockType == SceneTemplate::kForChips);
  _imgBuyDollar->SetActive(scene->unlockType == SceneTemplate::kForCash);
  _buyScene->node().SetActive(!unlocked);
}

}  // namespace pellora
