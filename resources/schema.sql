-- The program's databases. The build makes Data/Ombrel_data.mdb from this
-- script, and Data/Filters_Data.mdb from its `filters` table. The program
-- never creates or alters a table at run time.
PRAGMA application_id = 1212238934;

-- Lotteries the user can choose from.
CREATE TABLE lottery (
  Groups        TEXT,
  Country_State TEXT,
  Lottery_Name  TEXT,
  "From"        INTEGER,
  "Match"       INTEGER,
  Bouns         INTEGER,
  Lottery_File  TEXT
);

-- The page of tickets on show.
CREATE TABLE Tickets (
  ID      INTEGER,
  Tickets TEXT,
  Tag     TEXT
);

-- Filter conditions, one row per condition kind.
CREATE TABLE filters (
  ID                INTEGER,
  Checked           TEXT,
  Condition_Caption TEXT,
  Condition         TEXT,
  Condition_Type    TEXT,
  Condition_Tag     TEXT,
  Condition_Memo    TEXT,
  IncludePos        TEXT,
  HoldRemove        TEXT,
  Condition_Name    TEXT,
  Remark            TEXT
);

-- BEGIN tables of the condition values and statistics
-- END tables of the condition values and statistics

-- BEGIN shipped filters rows
-- END shipped filters rows

-- BEGIN shipped lottery rows
-- Shipped lottery list: every daily digit game by state or province, midday and evening.
INSERT INTO lottery VALUES ('United States', 'Arizona', 'Arizona Midday Pick-3', '9', '3', '0', 'Arizona_Midday_Pick-3.dat');
INSERT INTO lottery VALUES ('United States', 'Arizona', 'Arizona Midday Pick-4', '9', '4', '0', 'Arizona_Midday_Pick-4.dat');
INSERT INTO lottery VALUES ('United States', 'Arizona', 'Arizona Evening Pick-3', '9', '3', '0', 'Arizona_Evening_Pick-3.dat');
INSERT INTO lottery VALUES ('United States', 'Arizona', 'Arizona Evening Pick-4', '9', '4', '0', 'Arizona_Evening_Pick-4.dat');
INSERT INTO lottery VALUES ('United States', 'Arkansas', 'Arkansas Midday Pick-3', '9', '3', '0', 'Arkansas_Midday_Pick-3.dat');
INSERT INTO lottery VALUES ('United States', 'Arkansas', 'Arkansas Midday Pick-4', '9', '4', '0', 'Arkansas_Midday_Pick-4.dat');
INSERT INTO lottery VALUES ('United States', 'Arkansas', 'Arkansas Evening Pick-3', '9', '3', '0', 'Arkansas_Evening_Pick-3.dat');
INSERT INTO lottery VALUES ('United States', 'Arkansas', 'Arkansas Evening Pick-4', '9', '4', '0', 'Arkansas_Evening_Pick-4.dat');
INSERT INTO lottery VALUES ('United States', 'California', 'California Midday Pick-3', '9', '3', '0', 'California_Midday_Pick-3.dat');
INSERT INTO lottery VALUES ('United States', 'California', 'California Midday Pick-4', '9', '4', '0', 'California_Midday_Pick-4.dat');
INSERT INTO lottery VALUES ('United States', 'California', 'California Evening Pick-3', '9', '3', '0', 'California_Evening_Pick-3.dat');
INSERT INTO lottery VALUES ('United States', 'California', 'California Evening Pick-4', '9', '4', '0', 'California_Evening_Pick-4.dat');
INSERT INTO lottery VALUES ('United States', 'Colorado', 'Colorado Midday Pick-3', '9', '3', '0', 'Colorado_Midday_Pick-3.dat');
INSERT INTO lottery VALUES ('United States', 'Colorado', 'Colorado Midday Pick-4', '9', '4', '0', 'Colorado_Midday_Pick-4.dat');
INSERT INTO lottery VALUES ('United States', 'Colorado', 'Colorado Evening Pick-3', '9', '3', '0', 'Colorado_Evening_Pick-3.dat');
INSERT INTO lottery VALUES ('United States', 'Colorado', 'Colorado Evening Pick-4', '9', '4', '0', 'Colorado_Evening_Pick-4.dat');
INSERT INTO lottery VALUES ('United States', 'Connecticut', 'Connecticut Midday Pick-3', '9', '3', '0', 'Connecticut_Midday_Pick-3.dat');
INSERT INTO lottery VALUES ('United States', 'Connecticut', 'Connecticut Midday Pick-4', '9', '4', '0', 'Connecticut_Midday_Pick-4.dat');
INSERT INTO lottery VALUES ('United States', 'Connecticut', 'Connecticut Evening Pick-3', '9', '3', '0', 'Connecticut_Evening_Pick-3.dat');
INSERT INTO lottery VALUES ('United States', 'Connecticut', 'Connecticut Evening Pick-4', '9', '4', '0', 'Connecticut_Evening_Pick-4.dat');
INSERT INTO lottery VALUES ('United States', 'Delaware', 'Delaware Midday Pick-3', '9', '3', '0', 'Delaware_Midday_Pick-3.dat');
INSERT INTO lottery VALUES ('United States', 'Delaware', 'Delaware Midday Pick-4', '9', '4', '0', 'Delaware_Midday_Pick-4.dat');
INSERT INTO lottery VALUES ('United States', 'Delaware', 'Delaware Evening Pick-3', '9', '3', '0', 'Delaware_Evening_Pick-3.dat');
INSERT INTO lottery VALUES ('United States', 'Delaware', 'Delaware Evening Pick-4', '9', '4', '0', 'Delaware_Evening_Pick-4.dat');
INSERT INTO lottery VALUES ('United States', 'District of Columbia', 'District of Columbia Midday Pick-3', '9', '3', '0', 'District_of_Columbia_Midday_Pick-3.dat');
INSERT INTO lottery VALUES ('United States', 'District of Columbia', 'District of Columbia Midday Pick-4', '9', '4', '0', 'District_of_Columbia_Midday_Pick-4.dat');
INSERT INTO lottery VALUES ('United States', 'District of Columbia', 'District of Columbia Evening Pick-3', '9', '3', '0', 'District_of_Columbia_Evening_Pick-3.dat');
INSERT INTO lottery VALUES ('United States', 'District of Columbia', 'District of Columbia Evening Pick-4', '9', '4', '0', 'District_of_Columbia_Evening_Pick-4.dat');
INSERT INTO lottery VALUES ('United States', 'Florida', 'Florida Midday Pick-3', '9', '3', '0', 'Florida_Midday_Pick-3.dat');
INSERT INTO lottery VALUES ('United States', 'Florida', 'Florida Midday Pick-4', '9', '4', '0', 'Florida_Midday_Pick-4.dat');
INSERT INTO lottery VALUES ('United States', 'Florida', 'Florida Evening Pick-3', '9', '3', '0', 'Florida_Evening_Pick-3.dat');
INSERT INTO lottery VALUES ('United States', 'Florida', 'Florida Evening Pick-4', '9', '4', '0', 'Florida_Evening_Pick-4.dat');
INSERT INTO lottery VALUES ('United States', 'Georgia', 'Georgia Midday Pick-3', '9', '3', '0', 'Georgia_Midday_Pick-3.dat');
INSERT INTO lottery VALUES ('United States', 'Georgia', 'Georgia Midday Pick-4', '9', '4', '0', 'Georgia_Midday_Pick-4.dat');
INSERT INTO lottery VALUES ('United States', 'Georgia', 'Georgia Evening Pick-3', '9', '3', '0', 'Georgia_Evening_Pick-3.dat');
INSERT INTO lottery VALUES ('United States', 'Georgia', 'Georgia Evening Pick-4', '9', '4', '0', 'Georgia_Evening_Pick-4.dat');
INSERT INTO lottery VALUES ('United States', 'Idaho', 'Idaho Midday Pick-3', '9', '3', '0', 'Idaho_Midday_Pick-3.dat');
INSERT INTO lottery VALUES ('United States', 'Idaho', 'Idaho Midday Pick-4', '9', '4', '0', 'Idaho_Midday_Pick-4.dat');
INSERT INTO lottery VALUES ('United States', 'Idaho', 'Idaho Evening Pick-3', '9', '3', '0', 'Idaho_Evening_Pick-3.dat');
INSERT INTO lottery VALUES ('United States', 'Idaho', 'Idaho Evening Pick-4', '9', '4', '0', 'Idaho_Evening_Pick-4.dat');
INSERT INTO lottery VALUES ('United States', 'Illinois', 'Illinois Midday Pick-3', '9', '3', '0', 'Illinois_Midday_Pick-3.dat');
INSERT INTO lottery VALUES ('United States', 'Illinois', 'Illinois Midday Pick-4', '9', '4', '0', 'Illinois_Midday_Pick-4.dat');
INSERT INTO lottery VALUES ('United States', 'Illinois', 'Illinois Evening Pick-3', '9', '3', '0', 'Illinois_Evening_Pick-3.dat');
INSERT INTO lottery VALUES ('United States', 'Illinois', 'Illinois Evening Pick-4', '9', '4', '0', 'Illinois_Evening_Pick-4.dat');
INSERT INTO lottery VALUES ('United States', 'Indiana', 'Indiana Midday Pick-3', '9', '3', '0', 'Indiana_Midday_Pick-3.dat');
INSERT INTO lottery VALUES ('United States', 'Indiana', 'Indiana Midday Pick-4', '9', '4', '0', 'Indiana_Midday_Pick-4.dat');
INSERT INTO lottery VALUES ('United States', 'Indiana', 'Indiana Evening Pick-3', '9', '3', '0', 'Indiana_Evening_Pick-3.dat');
INSERT INTO lottery VALUES ('United States', 'Indiana', 'Indiana Evening Pick-4', '9', '4', '0', 'Indiana_Evening_Pick-4.dat');
INSERT INTO lottery VALUES ('United States', 'Iowa', 'Iowa Midday Pick-3', '9', '3', '0', 'Iowa_Midday_Pick-3.dat');
INSERT INTO lottery VALUES ('United States', 'Iowa', 'Iowa Midday Pick-4', '9', '4', '0', 'Iowa_Midday_Pick-4.dat');
INSERT INTO lottery VALUES ('United States', 'Iowa', 'Iowa Evening Pick-3', '9', '3', '0', 'Iowa_Evening_Pick-3.dat');
INSERT INTO lottery VALUES ('United States', 'Iowa', 'Iowa Evening Pick-4', '9', '4', '0', 'Iowa_Evening_Pick-4.dat');
INSERT INTO lottery VALUES ('United States', 'Kansas', 'Kansas Midday Pick-3', '9', '3', '0', 'Kansas_Midday_Pick-3.dat');
INSERT INTO lottery VALUES ('United States', 'Kansas', 'Kansas Midday Pick-4', '9', '4', '0', 'Kansas_Midday_Pick-4.dat');
INSERT INTO lottery VALUES ('United States', 'Kansas', 'Kansas Evening Pick-3', '9', '3', '0', 'Kansas_Evening_Pick-3.dat');
INSERT INTO lottery VALUES ('United States', 'Kansas', 'Kansas Evening Pick-4', '9', '4', '0', 'Kansas_Evening_Pick-4.dat');
INSERT INTO lottery VALUES ('United States', 'Kentucky', 'Kentucky Midday Pick-3', '9', '3', '0', 'Kentucky_Midday_Pick-3.dat');
INSERT INTO lottery VALUES ('United States', 'Kentucky', 'Kentucky Midday Pick-4', '9', '4', '0', 'Kentucky_Midday_Pick-4.dat');
INSERT INTO lottery VALUES ('United States', 'Kentucky', 'Kentucky Evening Pick-3', '9', '3', '0', 'Kentucky_Evening_Pick-3.dat');
INSERT INTO lottery VALUES ('United States', 'Kentucky', 'Kentucky Evening Pick-4', '9', '4', '0', 'Kentucky_Evening_Pick-4.dat');
INSERT INTO lottery VALUES ('United States', 'Louisiana', 'Louisiana Midday Pick-3', '9', '3', '0', 'Louisiana_Midday_Pick-3.dat');
INSERT INTO lottery VALUES ('United States', 'Louisiana', 'Louisiana Midday Pick-4', '9', '4', '0', 'Louisiana_Midday_Pick-4.dat');
INSERT INTO lottery VALUES ('United States', 'Louisiana', 'Louisiana Evening Pick-3', '9', '3', '0', 'Louisiana_Evening_Pick-3.dat');
INSERT INTO lottery VALUES ('United States', 'Louisiana', 'Louisiana Evening Pick-4', '9', '4', '0', 'Louisiana_Evening_Pick-4.dat');
INSERT INTO lottery VALUES ('United States', 'Maine', 'Maine Midday Pick-3', '9', '3', '0', 'Maine_Midday_Pick-3.dat');
INSERT INTO lottery VALUES ('United States', 'Maine', 'Maine Midday Pick-4', '9', '4', '0', 'Maine_Midday_Pick-4.dat');
INSERT INTO lottery VALUES ('United States', 'Maine', 'Maine Evening Pick-3', '9', '3', '0', 'Maine_Evening_Pick-3.dat');
INSERT INTO lottery VALUES ('United States', 'Maine', 'Maine Evening Pick-4', '9', '4', '0', 'Maine_Evening_Pick-4.dat');
INSERT INTO lottery VALUES ('United States', 'Maryland', 'Maryland Midday Pick-3', '9', '3', '0', 'Maryland_Midday_Pick-3.dat');
INSERT INTO lottery VALUES ('United States', 'Maryland', 'Maryland Midday Pick-4', '9', '4', '0', 'Maryland_Midday_Pick-4.dat');
INSERT INTO lottery VALUES ('United States', 'Maryland', 'Maryland Evening Pick-3', '9', '3', '0', 'Maryland_Evening_Pick-3.dat');
INSERT INTO lottery VALUES ('United States', 'Maryland', 'Maryland Evening Pick-4', '9', '4', '0', 'Maryland_Evening_Pick-4.dat');
INSERT INTO lottery VALUES ('United States', 'Massachusetts', 'Massachusetts Midday Pick-3', '9', '3', '0', 'Massachusetts_Midday_Pick-3.dat');
INSERT INTO lottery VALUES ('United States', 'Massachusetts', 'Massachusetts Midday Pick-4', '9', '4', '0', 'Massachusetts_Midday_Pick-4.dat');
INSERT INTO lottery VALUES ('United States', 'Massachusetts', 'Massachusetts Evening Pick-3', '9', '3', '0', 'Massachusetts_Evening_Pick-3.dat');
INSERT INTO lottery VALUES ('United States', 'Massachusetts', 'Massachusetts Evening Pick-4', '9', '4', '0', 'Massachusetts_Evening_Pick-4.dat');
INSERT INTO lottery VALUES ('United States', 'Michigan', 'Michigan Midday Pick-3', '9', '3', '0', 'Michigan_Midday_Pick-3.dat');
INSERT INTO lottery VALUES ('United States', 'Michigan', 'Michigan Midday Pick-4', '9', '4', '0', 'Michigan_Midday_Pick-4.dat');
INSERT INTO lottery VALUES ('United States', 'Michigan', 'Michigan Evening Pick-3', '9', '3', '0', 'Michigan_Evening_Pick-3.dat');
INSERT INTO lottery VALUES ('United States', 'Michigan', 'Michigan Evening Pick-4', '9', '4', '0', 'Michigan_Evening_Pick-4.dat');
INSERT INTO lottery VALUES ('United States', 'Minnesota', 'Minnesota Midday Pick-3', '9', '3', '0', 'Minnesota_Midday_Pick-3.dat');
INSERT INTO lottery VALUES ('United States', 'Minnesota', 'Minnesota Midday Pick-4', '9', '4', '0', 'Minnesota_Midday_Pick-4.dat');
INSERT INTO lottery VALUES ('United States', 'Minnesota', 'Minnesota Evening Pick-3', '9', '3', '0', 'Minnesota_Evening_Pick-3.dat');
INSERT INTO lottery VALUES ('United States', 'Minnesota', 'Minnesota Evening Pick-4', '9', '4', '0', 'Minnesota_Evening_Pick-4.dat');
INSERT INTO lottery VALUES ('United States', 'Mississippi', 'Mississippi Midday Pick-3', '9', '3', '0', 'Mississippi_Midday_Pick-3.dat');
INSERT INTO lottery VALUES ('United States', 'Mississippi', 'Mississippi Midday Pick-4', '9', '4', '0', 'Mississippi_Midday_Pick-4.dat');
INSERT INTO lottery VALUES ('United States', 'Mississippi', 'Mississippi Evening Pick-3', '9', '3', '0', 'Mississippi_Evening_Pick-3.dat');
INSERT INTO lottery VALUES ('United States', 'Mississippi', 'Mississippi Evening Pick-4', '9', '4', '0', 'Mississippi_Evening_Pick-4.dat');
INSERT INTO lottery VALUES ('United States', 'Missouri', 'Missouri Midday Pick-3', '9', '3', '0', 'Missouri_Midday_Pick-3.dat');
INSERT INTO lottery VALUES ('United States', 'Missouri', 'Missouri Midday Pick-4', '9', '4', '0', 'Missouri_Midday_Pick-4.dat');
INSERT INTO lottery VALUES ('United States', 'Missouri', 'Missouri Evening Pick-3', '9', '3', '0', 'Missouri_Evening_Pick-3.dat');
INSERT INTO lottery VALUES ('United States', 'Missouri', 'Missouri Evening Pick-4', '9', '4', '0', 'Missouri_Evening_Pick-4.dat');
INSERT INTO lottery VALUES ('United States', 'Nebraska', 'Nebraska Midday Pick-3', '9', '3', '0', 'Nebraska_Midday_Pick-3.dat');
INSERT INTO lottery VALUES ('United States', 'Nebraska', 'Nebraska Midday Pick-4', '9', '4', '0', 'Nebraska_Midday_Pick-4.dat');
INSERT INTO lottery VALUES ('United States', 'Nebraska', 'Nebraska Evening Pick-3', '9', '3', '0', 'Nebraska_Evening_Pick-3.dat');
INSERT INTO lottery VALUES ('United States', 'Nebraska', 'Nebraska Evening Pick-4', '9', '4', '0', 'Nebraska_Evening_Pick-4.dat');
INSERT INTO lottery VALUES ('United States', 'New Hampshire', 'New Hampshire Midday Pick-3', '9', '3', '0', 'New_Hampshire_Midday_Pick-3.dat');
INSERT INTO lottery VALUES ('United States', 'New Hampshire', 'New Hampshire Midday Pick-4', '9', '4', '0', 'New_Hampshire_Midday_Pick-4.dat');
INSERT INTO lottery VALUES ('United States', 'New Hampshire', 'New Hampshire Evening Pick-3', '9', '3', '0', 'New_Hampshire_Evening_Pick-3.dat');
INSERT INTO lottery VALUES ('United States', 'New Hampshire', 'New Hampshire Evening Pick-4', '9', '4', '0', 'New_Hampshire_Evening_Pick-4.dat');
INSERT INTO lottery VALUES ('United States', 'New Jersey', 'New Jersey Midday Pick-3', '9', '3', '0', 'New_Jersey_Midday_Pick-3.dat');
INSERT INTO lottery VALUES ('United States', 'New Jersey', 'New Jersey Midday Pick-4', '9', '4', '0', 'New_Jersey_Midday_Pick-4.dat');
INSERT INTO lottery VALUES ('United States', 'New Jersey', 'New Jersey Evening Pick-3', '9', '3', '0', 'New_Jersey_Evening_Pick-3.dat');
INSERT INTO lottery VALUES ('United States', 'New Jersey', 'New Jersey Evening Pick-4', '9', '4', '0', 'New_Jersey_Evening_Pick-4.dat');
INSERT INTO lottery VALUES ('United States', 'New Mexico', 'New Mexico Midday Pick-3', '9', '3', '0', 'New_Mexico_Midday_Pick-3.dat');
INSERT INTO lottery VALUES ('United States', 'New Mexico', 'New Mexico Midday Pick-4', '9', '4', '0', 'New_Mexico_Midday_Pick-4.dat');
INSERT INTO lottery VALUES ('United States', 'New Mexico', 'New Mexico Evening Pick-3', '9', '3', '0', 'New_Mexico_Evening_Pick-3.dat');
INSERT INTO lottery VALUES ('United States', 'New Mexico', 'New Mexico Evening Pick-4', '9', '4', '0', 'New_Mexico_Evening_Pick-4.dat');
INSERT INTO lottery VALUES ('United States', 'New York', 'New York Midday Pick-3', '9', '3', '0', 'New_York_Midday_Pick-3.dat');
INSERT INTO lottery VALUES ('United States', 'New York', 'New York Midday Pick-4', '9', '4', '0', 'New_York_Midday_Pick-4.dat');
INSERT INTO lottery VALUES ('United States', 'New York', 'New York Evening Pick-3', '9', '3', '0', 'New_York_Evening_Pick-3.dat');
INSERT INTO lottery VALUES ('United States', 'New York', 'New York Evening Pick-4', '9', '4', '0', 'New_York_Evening_Pick-4.dat');
INSERT INTO lottery VALUES ('United States', 'North Carolina', 'North Carolina Midday Pick-3', '9', '3', '0', 'North_Carolina_Midday_Pick-3.dat');
INSERT INTO lottery VALUES ('United States', 'North Carolina', 'North Carolina Midday Pick-4', '9', '4', '0', 'North_Carolina_Midday_Pick-4.dat');
INSERT INTO lottery VALUES ('United States', 'North Carolina', 'North Carolina Evening Pick-3', '9', '3', '0', 'North_Carolina_Evening_Pick-3.dat');
INSERT INTO lottery VALUES ('United States', 'North Carolina', 'North Carolina Evening Pick-4', '9', '4', '0', 'North_Carolina_Evening_Pick-4.dat');
INSERT INTO lottery VALUES ('United States', 'Ohio', 'Ohio Midday Pick-3', '9', '3', '0', 'Ohio_Midday_Pick-3.dat');
INSERT INTO lottery VALUES ('United States', 'Ohio', 'Ohio Midday Pick-4', '9', '4', '0', 'Ohio_Midday_Pick-4.dat');
INSERT INTO lottery VALUES ('United States', 'Ohio', 'Ohio Evening Pick-3', '9', '3', '0', 'Ohio_Evening_Pick-3.dat');
INSERT INTO lottery VALUES ('United States', 'Ohio', 'Ohio Evening Pick-4', '9', '4', '0', 'Ohio_Evening_Pick-4.dat');
INSERT INTO lottery VALUES ('United States', 'Oklahoma', 'Oklahoma Midday Pick-3', '9', '3', '0', 'Oklahoma_Midday_Pick-3.dat');
INSERT INTO lottery VALUES ('United States', 'Oklahoma', 'Oklahoma Midday Pick-4', '9', '4', '0', 'Oklahoma_Midday_Pick-4.dat');
INSERT INTO lottery VALUES ('United States', 'Oklahoma', 'Oklahoma Evening Pick-3', '9', '3', '0', 'Oklahoma_Evening_Pick-3.dat');
INSERT INTO lottery VALUES ('United States', 'Oklahoma', 'Oklahoma Evening Pick-4', '9', '4', '0', 'Oklahoma_Evening_Pick-4.dat');
INSERT INTO lottery VALUES ('United States', 'Oregon', 'Oregon Midday Pick-3', '9', '3', '0', 'Oregon_Midday_Pick-3.dat');
INSERT INTO lottery VALUES ('United States', 'Oregon', 'Oregon Midday Pick-4', '9', '4', '0', 'Oregon_Midday_Pick-4.dat');
INSERT INTO lottery VALUES ('United States', 'Oregon', 'Oregon Evening Pick-3', '9', '3', '0', 'Oregon_Evening_Pick-3.dat');
INSERT INTO lottery VALUES ('United States', 'Oregon', 'Oregon Evening Pick-4', '9', '4', '0', 'Oregon_Evening_Pick-4.dat');
INSERT INTO lottery VALUES ('United States', 'Pennsylvania', 'Pennsylvania Midday Pick-3', '9', '3', '0', 'Pennsylvania_Midday_Pick-3.dat');
INSERT INTO lottery VALUES ('United States', 'Pennsylvania', 'Pennsylvania Midday Pick-4', '9', '4', '0', 'Pennsylvania_Midday_Pick-4.dat');
INSERT INTO lottery VALUES ('United States', 'Pennsylvania', 'Pennsylvania Evening Pick-3', '9', '3', '0', 'Pennsylvania_Evening_Pick-3.dat');
INSERT INTO lottery VALUES ('United States', 'Pennsylvania', 'Pennsylvania Evening Pick-4', '9', '4', '0', 'Pennsylvania_Evening_Pick-4.dat');
INSERT INTO lottery VALUES ('United States', 'Rhode Island', 'Rhode Island Midday Pick-3', '9', '3', '0', 'Rhode_Island_Midday_Pick-3.dat');
INSERT INTO lottery VALUES ('United States', 'Rhode Island', 'Rhode Island Midday Pick-4', '9', '4', '0', 'Rhode_Island_Midday_Pick-4.dat');
INSERT INTO lottery VALUES ('United States', 'Rhode Island', 'Rhode Island Evening Pick-3', '9', '3', '0', 'Rhode_Island_Evening_Pick-3.dat');
INSERT INTO lottery VALUES ('United States', 'Rhode Island', 'Rhode Island Evening Pick-4', '9', '4', '0', 'Rhode_Island_Evening_Pick-4.dat');
INSERT INTO lottery VALUES ('United States', 'South Carolina', 'South Carolina Midday Pick-3', '9', '3', '0', 'South_Carolina_Midday_Pick-3.dat');
INSERT INTO lottery VALUES ('United States', 'South Carolina', 'South Carolina Midday Pick-4', '9', '4', '0', 'South_Carolina_Midday_Pick-4.dat');
INSERT INTO lottery VALUES ('United States', 'South Carolina', 'South Carolina Evening Pick-3', '9', '3', '0', 'South_Carolina_Evening_Pick-3.dat');
INSERT INTO lottery VALUES ('United States', 'South Carolina', 'South Carolina Evening Pick-4', '9', '4', '0', 'South_Carolina_Evening_Pick-4.dat');
INSERT INTO lottery VALUES ('United States', 'Tennessee', 'Tennessee Midday Pick-3', '9', '3', '0', 'Tennessee_Midday_Pick-3.dat');
INSERT INTO lottery VALUES ('United States', 'Tennessee', 'Tennessee Midday Pick-4', '9', '4', '0', 'Tennessee_Midday_Pick-4.dat');
INSERT INTO lottery VALUES ('United States', 'Tennessee', 'Tennessee Evening Pick-3', '9', '3', '0', 'Tennessee_Evening_Pick-3.dat');
INSERT INTO lottery VALUES ('United States', 'Tennessee', 'Tennessee Evening Pick-4', '9', '4', '0', 'Tennessee_Evening_Pick-4.dat');
INSERT INTO lottery VALUES ('United States', 'Texas', 'Texas Midday Pick-3', '9', '3', '0', 'Texas_Midday_Pick-3.dat');
INSERT INTO lottery VALUES ('United States', 'Texas', 'Texas Midday Pick-4', '9', '4', '0', 'Texas_Midday_Pick-4.dat');
INSERT INTO lottery VALUES ('United States', 'Texas', 'Texas Evening Pick-3', '9', '3', '0', 'Texas_Evening_Pick-3.dat');
INSERT INTO lottery VALUES ('United States', 'Texas', 'Texas Evening Pick-4', '9', '4', '0', 'Texas_Evening_Pick-4.dat');
INSERT INTO lottery VALUES ('United States', 'Vermont', 'Vermont Midday Pick-3', '9', '3', '0', 'Vermont_Midday_Pick-3.dat');
INSERT INTO lottery VALUES ('United States', 'Vermont', 'Vermont Midday Pick-4', '9', '4', '0', 'Vermont_Midday_Pick-4.dat');
INSERT INTO lottery VALUES ('United States', 'Vermont', 'Vermont Evening Pick-3', '9', '3', '0', 'Vermont_Evening_Pick-3.dat');
INSERT INTO lottery VALUES ('United States', 'Vermont', 'Vermont Evening Pick-4', '9', '4', '0', 'Vermont_Evening_Pick-4.dat');
INSERT INTO lottery VALUES ('United States', 'Virginia', 'Virginia Midday Pick-3', '9', '3', '0', 'Virginia_Midday_Pick-3.dat');
INSERT INTO lottery VALUES ('United States', 'Virginia', 'Virginia Midday Pick-4', '9', '4', '0', 'Virginia_Midday_Pick-4.dat');
INSERT INTO lottery VALUES ('United States', 'Virginia', 'Virginia Evening Pick-3', '9', '3', '0', 'Virginia_Evening_Pick-3.dat');
INSERT INTO lottery VALUES ('United States', 'Virginia', 'Virginia Evening Pick-4', '9', '4', '0', 'Virginia_Evening_Pick-4.dat');
INSERT INTO lottery VALUES ('United States', 'Washington', 'Washington Midday Pick-3', '9', '3', '0', 'Washington_Midday_Pick-3.dat');
INSERT INTO lottery VALUES ('United States', 'Washington', 'Washington Midday Pick-4', '9', '4', '0', 'Washington_Midday_Pick-4.dat');
INSERT INTO lottery VALUES ('United States', 'Washington', 'Washington Evening Pick-3', '9', '3', '0', 'Washington_Evening_Pick-3.dat');
INSERT INTO lottery VALUES ('United States', 'Washington', 'Washington Evening Pick-4', '9', '4', '0', 'Washington_Evening_Pick-4.dat');
INSERT INTO lottery VALUES ('United States', 'West Virginia', 'West Virginia Midday Pick-3', '9', '3', '0', 'West_Virginia_Midday_Pick-3.dat');
INSERT INTO lottery VALUES ('United States', 'West Virginia', 'West Virginia Midday Pick-4', '9', '4', '0', 'West_Virginia_Midday_Pick-4.dat');
INSERT INTO lottery VALUES ('United States', 'West Virginia', 'West Virginia Evening Pick-3', '9', '3', '0', 'West_Virginia_Evening_Pick-3.dat');
INSERT INTO lottery VALUES ('United States', 'West Virginia', 'West Virginia Evening Pick-4', '9', '4', '0', 'West_Virginia_Evening_Pick-4.dat');
INSERT INTO lottery VALUES ('United States', 'Wisconsin', 'Wisconsin Midday Pick-3', '9', '3', '0', 'Wisconsin_Midday_Pick-3.dat');
INSERT INTO lottery VALUES ('United States', 'Wisconsin', 'Wisconsin Midday Pick-4', '9', '4', '0', 'Wisconsin_Midday_Pick-4.dat');
INSERT INTO lottery VALUES ('United States', 'Wisconsin', 'Wisconsin Evening Pick-3', '9', '3', '0', 'Wisconsin_Evening_Pick-3.dat');
INSERT INTO lottery VALUES ('United States', 'Wisconsin', 'Wisconsin Evening Pick-4', '9', '4', '0', 'Wisconsin_Evening_Pick-4.dat');
INSERT INTO lottery VALUES ('Canada', 'Atlantic', 'Atlantic Midday Pick-3', '9', '3', '0', 'Atlantic_Midday_Pick-3.dat');
INSERT INTO lottery VALUES ('Canada', 'Atlantic', 'Atlantic Midday Pick-4', '9', '4', '0', 'Atlantic_Midday_Pick-4.dat');
INSERT INTO lottery VALUES ('Canada', 'Atlantic', 'Atlantic Evening Pick-3', '9', '3', '0', 'Atlantic_Evening_Pick-3.dat');
INSERT INTO lottery VALUES ('Canada', 'Atlantic', 'Atlantic Evening Pick-4', '9', '4', '0', 'Atlantic_Evening_Pick-4.dat');
INSERT INTO lottery VALUES ('Canada', 'British Columbia', 'British Columbia Midday Pick-3', '9', '3', '0', 'British_Columbia_Midday_Pick-3.dat');
INSERT INTO lottery VALUES ('Canada', 'British Columbia', 'British Columbia Midday Pick-4', '9', '4', '0', 'British_Columbia_Midday_Pick-4.dat');
INSERT INTO lottery VALUES ('Canada', 'British Columbia', 'British Columbia Evening Pick-3', '9', '3', '0', 'British_Columbia_Evening_Pick-3.dat');
INSERT INTO lottery VALUES ('Canada', 'British Columbia', 'British Columbia Evening Pick-4', '9', '4', '0', 'British_Columbia_Evening_Pick-4.dat');
INSERT INTO lottery VALUES ('Canada', 'Ontario', 'Ontario Midday Pick-3', '9', '3', '0', 'Ontario_Midday_Pick-3.dat');
INSERT INTO lottery VALUES ('Canada', 'Ontario', 'Ontario Midday Pick-4', '9', '4', '0', 'Ontario_Midday_Pick-4.dat');
INSERT INTO lottery VALUES ('Canada', 'Ontario', 'Ontario Evening Pick-3', '9', '3', '0', 'Ontario_Evening_Pick-3.dat');
INSERT INTO lottery VALUES ('Canada', 'Ontario', 'Ontario Evening Pick-4', '9', '4', '0', 'Ontario_Evening_Pick-4.dat');
INSERT INTO lottery VALUES ('Canada', 'Quebec', 'Quebec Midday Pick-3', '9', '3', '0', 'Quebec_Midday_Pick-3.dat');
INSERT INTO lottery VALUES ('Canada', 'Quebec', 'Quebec Midday Pick-4', '9', '4', '0', 'Quebec_Midday_Pick-4.dat');
INSERT INTO lottery VALUES ('Canada', 'Quebec', 'Quebec Evening Pick-3', '9', '3', '0', 'Quebec_Evening_Pick-3.dat');
INSERT INTO lottery VALUES ('Canada', 'Quebec', 'Quebec Evening Pick-4', '9', '4', '0', 'Quebec_Evening_Pick-4.dat');
INSERT INTO lottery VALUES ('Canada', 'Western Canada', 'Western Canada Midday Pick-3', '9', '3', '0', 'Western_Canada_Midday_Pick-3.dat');
INSERT INTO lottery VALUES ('Canada', 'Western Canada', 'Western Canada Midday Pick-4', '9', '4', '0', 'Western_Canada_Midday_Pick-4.dat');
INSERT INTO lottery VALUES ('Canada', 'Western Canada', 'Western Canada Evening Pick-3', '9', '3', '0', 'Western_Canada_Evening_Pick-3.dat');
INSERT INTO lottery VALUES ('Canada', 'Western Canada', 'Western Canada Evening Pick-4', '9', '4', '0', 'Western_Canada_Evening_Pick-4.dat');
-- END shipped lottery rows
