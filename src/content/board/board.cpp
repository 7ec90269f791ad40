#include "content/board/board.h"

#include "board/ground_collision.h"
#include "board/ms_base_object.h"
#include "board/obj_pool.h"
#include "board/safety_net.h"
#include "board/score_collision.h"
#include "content/board/bodies.h"
#include "content/board/piece_templates.h"
#include "content/looks/looks.h"
#include "engine/gfx/camera.h"
#include "tables/scene_tables.h"

namespace pellora::content {
namespace {

using namespace table;

/// How far beside and above the table the edges still catch a piece.
constexpr float kReach = 20;
/// Where the winning edge turns upwards, just behind the camera, to catch what a long push throws at fever speed.
constexpr float kCatchFront = kFront - 5;
/// Too thick to fall through within a step.
constexpr float kEdgeThickness = 4;
/// The losing edges end a little behind the front, so that a piece won at a corner cannot brush them.
constexpr float kLosingFront = kFront + 0.5f;

bool Contains(const Box& box, Vec3 point) {
  return glm::all(glm::greaterThan(point, box.min)) && glm::all(glm::lessThan(point, box.max));
}

bool IsInPlay(Vec3 point) {
  const Box reach{{kLeft - kReach, kWinningLevel - kEdgeThickness, kCatchFront - kEdgeThickness},
                  {kRight + kReach, kReach, kBack}};
  const float pusherFace = kPusherRest.z - kPusherSize.z / 2 + kPusherStroke;
  const Box alwaysPusher{{kLeft, kTop, pusherFace}, {kRight, kShelf, kBack}};
  return Contains(reach, point) && !Contains(kBed, point) && !Contains(alwaysPusher, point);
}

void BuildEdges(Node& edges) {
  const Box winning{{kLeft - kReach, kWinningLevel - kEdgeThickness, kCatchFront - kEdgeThickness},
                    {kRight + kReach, kWinningLevel, kBack}};
  AddSolid(edges, "WinningEdge", winning).Add<ScoreCollision>();
  AddSolid(edges, "WinningEdge", {winning.min, {winning.max.x, kReach, kCatchFront}}).Add<ScoreCollision>();
  for (int side : {-1, 1}) {
    const Box losing = BesideBed(side, kReach, kWinningLevel, kLosingLevel, kLosingFront, kBack);
    AddSolid(edges, "LosingEdge", losing).Add<GroundCollision>();
  }
  edges.AddChild("SafetyNet").Add<SafetyNet>().allows = IsInPlay;
}

}  // namespace

void RegisterBoard() {
  RegisterPieces();
  RegisterTowers();
  for (int scene = 1; const SceneTemplate* row = SceneTemplate::OfScene(scene); ++scene) {
    const std::string id = "Main/" + row->FixedObjName;
    RegisterItem(id, [id, scene](Node& root) {
      root.Add<MSBaseObject>().itemid = id;
      const MachineParts parts = AddMachineBody(root);
      looks::DressMachine(root, parts.pusher, parts.leftWall, parts.rightWall, scene);
    });
  }
}

void BuildBoard(Node& sceneRoot) {
  Node& camera = sceneRoot.AddChild("Main Camera");
  camera.SetLocalRotation(FromEuler({kCameraPitch, 0, 0}));
  camera.Add<Camera>();

  sceneRoot.AddChild("ObjPool").Add<ObjPool>();
  BuildEdges(sceneRoot.AddChild("Edges"));
  // The fever bar is put over it, high enough to leave every dropped piece in sight.
  sceneRoot.AddChild("HotLocation").SetLocalPosition({kCentreX, kShelf + 0.5f, kBack});
}

}  // namespace pellora::content
