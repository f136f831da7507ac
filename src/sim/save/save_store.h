#pragma once

class FileData;

// Where the save record is written. The game writes it into the preference store; the keeper falls back to that when
// nothing else is plugged in.
class SaveStore {
 public:
  virtual ~SaveStore() = default;

  // False when the record could not be written. The store then keeps it for WriteAgain.
  virtual bool Write(const FileData& record) = 0;
  virtual bool WriteAgain() = 0;
};
