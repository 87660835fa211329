#pragma once
#include <functional>
#include <optional>
#include <queue>
#include <unordered_map>
#include <vector>

namespace ember {

/// A* search over nodes of any kind: the caller supplies the heuristic and the neighbour rule, and a
/// patience after which a search gives up, so a goal that cannot be reached costs a bounded amount.
template <class Node, class Hash = std::hash<Node>>
class AStar {
public:
  using Heuristic = std::function<float(const Node&, const Node&)>;
  using Neighbours = std::function<std::unordered_map<Node, float, Hash>(const Node&)>;

  AStar(Heuristic heuristic, Neighbours neighbours, int patience)
      : heuristic_(std::move(heuristic)), neighbours_(std::move(neighbours)), patience_(patience) {}

  /// The nodes after the start up to and including the goal, in walking order; empty when the start is
  /// the goal; nothing when the open set runs dry or the patience is used up.
  std::optional<std::vector<Node>> FindPath(const Node& start, const Node& goal) const {
    struct Open {
      float estimate;
      uint64_t order;  // ties go to the node opened first, so equal searches give equal paths
      Node node;
      bool operator>(const Open& other) const {
        return estimate != other.estimate ? estimate > other.estimate : order > other.order;
      }
    };
    std::priority_queue<Open, std::vector<Open>, std::greater<>> open;
    std::unordered_map<Node, float, Hash> cost{{start, 0.f}};
    std::unordered_map<Node, Node, Hash> cameFrom;
    std::unordered_map<Node, bool, Hash> closed;
    uint64_t order = 0;
    open.push({heuristic_(start, goal), order++, start});
    for (int expanded = 0; !open.empty() && expanded < patience_;) {
      const Node node = open.top().node;
      open.pop();
      if (node == goal) return Walk(cameFrom, start, goal);
      if (closed[node]) continue;
      closed[node] = true;
      ++expanded;
      for (const auto& [next, step] : neighbours_(node)) {
        const float reached = cost[node] + step;
        if (auto known = cost.find(next); known != cost.end() && known->second <= reached) continue;
        cost[next] = reached;
        cameFrom.insert_or_assign(next, node);
        open.push({reached + heuristic_(next, goal), order++, next});
      }
    }
    return std::nullopt;
  }

private:
  static std::vector<Node> Walk(const std::unordered_map<Node, Node, Hash>& cameFrom, const Node& start, Node at) {
    std::vector<Node> path;
    while (!(at == start)) {
      path.push_back(at);
      at = cameFrom.at(at);
    }
    return {path.rbegin(), path.rend()};
  }

  Heuristic heuristic_;
  Neighbours neighbours_;
  int patience_;
};

}  // namespace ember
