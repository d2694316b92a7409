// Brings the clip "quindello/banner:Quindello" to life wherever a screen places it. When the clip
// comes on the stage it gives the cue `quindello`, and is filled with a banner of its own size;
// when it leaves, the banner goes. A clip starts only once.
#pragma once

#include <map>

#include "engine/Scope.h"
#include "quindello/Client.h"

namespace tovila {

class QuinDello;

class Quindello {
 public:
  Quindello(QuinDello& facade, quindello::Client& client);

  // Measures the clip, and asks for a banner to fill it.
  void show(Node& clip);
  void hide();
  // The clip whose parent has the name of this node, if any.
  Node* getInstance(const Node& parent) const;
  void setVisible(Node& clip, bool visible);

 private:
  void start(Node& clip);

  QuinDello& facade_;
  quindello::Client& client_;
  std::map<std::string, std::weak_ptr<Node>> instances_;
  Scope scope_;
};

}  // namespace tovila
