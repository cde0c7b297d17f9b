#pragma once
// The rows of the statistics result tables, and their writing: every refill
// of a table is one transaction.
#include <string>
#include <vector>

class Connection;

// One row of a result table: fields by position from 0, all text. An empty
// text leaves its field unwritten (NULL); a row may be shorter than the table.
using TableRow = std::vector<std::string>;
using TableRows = std::vector<TableRow>;

// Replaces every row of `table` (one of the program's own result tables) by
// `rows`, in order, inside one transaction: on a failure the table keeps its
// old rows and the DbError passes to the caller.
void RefillResultTable(Connection& db, const std::string& table, const TableRows& rows);
