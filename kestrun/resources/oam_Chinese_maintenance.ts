<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>Ruv4000TrunkAlarmParser</name>
    <message>
        <source>Span</source>
        <translation>物理中继</translation>
    </message>
    <message>
        <source>LOLITC(Lost of line interface transmit clock)</source>
        <translation>LOLITC(线路接口发送时钟丢失)</translation>
    </message>
    <message>
        <source>TOCD(Transmit open-circuit detector)</source>
        <translation>TOCD(发送开路检测)</translation>
    </message>
    <message>
        <source>TCLE(Transmit current limit exceeded)</source>
        <translation>TCLE(发送电流超限)</translation>
    </message>
    <message>
        <source>LRCL(Line interface receive carrier lost)</source>
        <translation>LRCL(线路接口接收载波丢失)</translation>
    </message>
    <message>
        <source>RLOS(Rx lost of sync)</source>
        <translation>RLOS(接收失步)</translation>
    </message>
    <message>
        <source>FRCL(Framer receive carrier lost)</source>
        <translation>FRCL(成帧器接收载波丢失)</translation>
    </message>
    <message>
        <source>RUA1(Receive unframed all ones)</source>
        <translation>RUA1(接收非成帧全1)</translation>
    </message>
    <message>
        <source>RYEL(Receive yellow alarm)</source>
        <translation>RYEL(接收黄色告警)</translation>
    </message>
    <message>
        <source>Virtual Span V12-LowOrder</source>
        <translation>虚拟中继 V12-低阶</translation>
    </message>
    <message>
        <source>VC-12 REI</source>
        <translation>VC-12 远端差错指示(REI)</translation>
    </message>
    <message>
        <source>VC-12 RDI</source>
        <translation>VC-12 远端缺陷指示(RDI)</translation>
    </message>
    <message>
        <source>VC-12 TU LOP</source>
        <translation>VC-12 支路单元指针丢失(TU LOP)</translation>
    </message>
    <message>
        <source>VC-12 TIM</source>
        <translation>VC-12 踪迹标识失配(TIM)</translation>
    </message>
    <message>
        <source>VC-12 PSLM</source>
        <translation>VC-12 信号标记失配(PSLM)</translation>
    </message>
    <message>
        <source>Virtual Span V5-LineMulti</source>
        <translation>虚拟中继 V5-复用段</translation>
    </message>
    <message>
        <source>MS RDI</source>
        <translation>复用段远端缺陷指示(MS RDI)</translation>
    </message>
    <message>
        <source>MS AIS</source>
        <translation>复用段告警指示信号(MS AIS)</translation>
    </message>
    <message>
        <source>MS REI</source>
        <translation>复用段远端差错指示(MS REI)</translation>
    </message>
    <message>
        <source>LOS</source>
        <translation>信号丢失(LOS)</translation>
    </message>
    <message>
        <source>LOF</source>
        <translation>帧丢失(LOF)</translation>
    </message>
    <message>
        <source>OOF</source>
        <translation>帧失步(OOF)</translation>
    </message>
    <message>
        <source>RS TIM</source>
        <translation>再生段踪迹标识失配(RS TIM)</translation>
    </message>
    <message>
        <source>Virtual Span V5-HighOrder</source>
        <translation>虚拟中继 V5-高阶</translation>
    </message>
    <message>
        <source>High Order Path RDI</source>
        <translation>高阶通道远端缺陷指示(RDI)</translation>
    </message>
    <message>
        <source>High Order Path AIS</source>
        <translation>高阶通道告警指示信号(AIS)</translation>
    </message>
    <message>
        <source>AU LOP</source>
        <translation>管理单元指针丢失(AU LOP)</translation>
    </message>
    <message>
        <source>LOM</source>
        <translation>复帧丢失(LOM)</translation>
    </message>
    <message>
        <source>High Order Path TIM</source>
        <translation>高阶通道踪迹标识失配(TIM)</translation>
    </message>
    <message>
        <source>High Order Path LIM</source>
        <translation>高阶通道信号标记失配(LIM)</translation>
    </message>
    <message>
        <source>Alarm Value Parser</source>
        <translation>告警值解析</translation>
    </message>
    <message>
        <source>Alarm Value(Hex)</source>
        <translation>告警值(十六进制)</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>清除</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Error:&quot;%1&quot; is no hexadecimal alarm value of at most 16 digits!</source>
        <translation>错误：&quot;%1&quot; 不是最多16位的十六进制告警值!</translation>
    </message>
</context>
<context>
    <name>Ruv6000DetectorIcon</name>
    <message>
        <source>Set Alarm Config</source>
        <translation>设置告警门限</translation>
    </message>
    <message>
        <source>Temperature [%1] Value: %2 Status:Working!</source>
        <translation>温度 [%1] 值: %2 状态:正常!</translation>
    </message>
    <message>
        <source>Temperature [%1] Value: %2 Status:Yellow warning!</source>
        <translation>温度 [%1] 值: %2 状态:黄色告警!</translation>
    </message>
    <message>
        <source>Temperature [%1] Value: %2 Status:Red warning!</source>
        <translation>温度 [%1] 值: %2 状态:红色告警!</translation>
    </message>
    <message>
        <source>Fan [%1] Value: %2 Status:Working!</source>
        <translation>风扇 [%1] 值: %2 状态:正常!</translation>
    </message>
    <message>
        <source>Fan [%1] Value: %2 Status:Yellow warning!</source>
        <translation>风扇 [%1] 值: %2 状态:黄色告警!</translation>
    </message>
    <message>
        <source>Fan [%1] Value: %2 Status:Red warning!</source>
        <translation>风扇 [%1] 值: %2 状态:红色告警!</translation>
    </message>
    <message>
        <source>Fan [%1] Value: %2 Status:Out of service!</source>
        <translation>风扇 [%1] 值: %2 状态:停止服务!</translation>
    </message>
</context>
<context>
    <name>Ruv6000FanTempAlarmcfgSetDlg</name>
    <message>
        <source>Temperatrue Alarm Config</source>
        <translation>温度告警配置</translation>
    </message>
    <message>
        <source>Fan Alarm Config</source>
        <translation>风扇告警配置</translation>
    </message>
    <message>
        <source>Normal Value:</source>
        <translation>正常值:</translation>
    </message>
    <message>
        <source>Alarm Value:</source>
        <translation>告警值:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Error: Configuration error!!</source>
        <translation>错误：配置错误!!</translation>
    </message>
</context>
<context>
    <name>Ruv6000FanTemperatureDetailedInfoWidget</name>
    <message>
        <source>Fan</source>
        <translation>风扇</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>温度</translation>
    </message>
    <message>
        <source>Nodeno:</source>
        <translation>节点号:</translation>
    </message>
    <message>
        <source>No:</source>
        <translation>编号:</translation>
    </message>
    <message>
        <source>Normal Speed:</source>
        <translation>正常转速:</translation>
    </message>
    <message>
        <source>Normal Temp:</source>
        <translation>正常温度:</translation>
    </message>
    <message>
        <source>Under Speed:</source>
        <translation>低速门限:</translation>
    </message>
    <message>
        <source>Over Heat:</source>
        <translation>过热门限:</translation>
    </message>
    <message>
        <source>Speed:</source>
        <translation>转速:</translation>
    </message>
    <message>
        <source>Temperature:</source>
        <translation>温度:</translation>
    </message>
</context>
<context>
    <name>Ruv6000FanTemperatureDlg</name>
    <message>
        <source>Set All Fans Alarm Config</source>
        <translation>设置所有风扇告警门限</translation>
    </message>
    <message>
        <source>Set All Tempeartures Alarm Config</source>
        <translation>设置所有温度告警门限</translation>
    </message>
    <message>
        <source>Node[%1] Fan[%2]</source>
        <translation>节点[%1]风扇[%2]</translation>
    </message>
    <message>
        <source>Node[%1] TempDet[%2]</source>
        <translation>节点[%1]温度检测点[%2]</translation>
    </message>
    <message>
        <source>Error: OAM_mb_setfunalarmcfg fail!%1</source>
        <translation>错误：OAM_mb_setfunalarmcfg 失败!%1</translation>
    </message>
    <message>
        <source>Error: OAM_mb_settempalarmcfg fail!%1</source>
        <translation>错误：OAM_mb_settempalarmcfg 失败!%1</translation>
    </message>
    <message>
        <source>Info:Set success!</source>
        <translation>信息：设置成功!</translation>
    </message>
    <message>
        <source>%1 Extend Board</source>
        <translation>%1 扩展板</translation>
    </message>
    <message>
        <source>%1 Main Board</source>
        <translation>%1 母板</translation>
    </message>
</context>
<context>
    <name>RuvBoardPickTreeWidget</name>
    <message>
        <source>[%1]Mother Board</source>
        <translation>[%1]母板</translation>
    </message>
    <message>
        <source>[%1]Node</source>
        <translation>[%1]节点</translation>
    </message>
</context>
<context>
    <name>RuvErrorLookup</name>
    <message>
        <source>Look Up</source>
        <translation>查询</translation>
    </message>
    <message>
        <source>&lt;&lt;</source>
        <translation>&lt;&lt;</translation>
    </message>
    <message>
        <source>&gt;&gt;</source>
        <translation>&gt;&gt;</translation>
    </message>
    <message>
        <source>Suspend</source>
        <translation>暂停</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>Error Lookup</source>
        <translation>错误码查询</translation>
    </message>
    <message>
        <source>Code (hexadecimal, or decimal with its sign):</source>
        <translation>错误码（十六进制，或带正负号的十进制）：</translation>
    </message>
    <message>
        <source>fffe or -2</source>
        <translation>fffe 或 -2</translation>
    </message>
    <message>
        <source>Error:&quot;%1&quot; is no error code: type it in hexadecimal as the log prints it (fffe or 0xfffe: four digits are the MC&apos;s 16-bit result), or in decimal with its sign (-2)!</source>
        <translation>错误：&quot;%1&quot; 不是错误码: 请按日志的写法以十六进制输入 (fffe 或 0xfffe: 四位数字是MC的16位结果)，或以带正负号的十进制输入 (-2)!</translation>
    </message>
</context>
<context>
    <name>RuvFirmwareRevisionsLookup</name>
    <message>
        <source>Firmware Revisions Look Up</source>
        <translation>固件版本查询</translation>
    </message>
    <message>
        <source>Directory: </source>
        <translation>目录: </translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Look Up</source>
        <translation>查询</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>V%1.%2.%3</source>
        <translation>V%1.%2.%3</translation>
    </message>
    <message>
        <source>Error: Get firmware revisions fail!</source>
        <translation>错误：获取固件版本失败!</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>保存文件</translation>
    </message>
    <message>
        <source>Images (*.*)</source>
        <translation>映像 (*.*)</translation>
    </message>
    <message>
        <source>Error: failed to write the file %1 [%2]</source>
        <translation>错误：写文件 %1 失败 [%2]</translation>
    </message>
</context>
<context>
    <name>RuvFtpServerLauncher</name>
    <message>
        <source>Error: failed to start the FTP server %1 [%2]</source>
        <translation>错误：启动FTP服务器 %1 失败 [%2]</translation>
    </message>
    <message>
        <source>it was killed</source>
        <translation>它被终止了</translation>
    </message>
    <message>
        <source>Error: the FTP server stopped [%1]</source>
        <translation>错误：FTP服务器已停止 [%1]</translation>
    </message>
    <message>
        <source>wrong address, port, user or folder, or no password</source>
        <translation>地址、端口、用户或目录错误，或者没有密码</translation>
    </message>
    <message>
        <source>cannot listen on %1:%2</source>
        <translation>无法在 %1:%2 上监听</translation>
    </message>
    <message>
        <source>cannot listen on %1:%2 (ports below 1024 need privileges)</source>
        <translation>无法在 %1:%2 上监听 (1024以下的端口需要权限)</translation>
    </message>
    <message>
        <source>cannot listen on %1:%2 (the port is in use)</source>
        <translation>无法在 %1:%2 上监听 (端口已被占用)</translation>
    </message>
    <message>
        <source>cannot listen on %1:%2 (%1 is not an address of this machine)</source>
        <translation>无法在 %1:%2 上监听 (%1 不是本机地址)</translation>
    </message>
    <message>
        <source>the folder %1 cannot be served</source>
        <translation>无法提供目录 %1</translation>
    </message>
    <message>
        <source>python3-pyftpdlib is not installed</source>
        <translation>未安装 python3-pyftpdlib</translation>
    </message>
    <message>
        <source>exit code %1</source>
        <translation>退出码 %1</translation>
    </message>
</context>
<context>
    <name>RuvGetAllBoardAndSeconPortIpDlg</name>
    <message>
        <source>Save File</source>
        <translation>保存文件</translation>
    </message>
    <message>
        <source>Images (*.*)</source>
        <translation>所有文件 (*.*)</translation>
    </message>
    <message>
        <source>Getting all board info</source>
        <translation>获取所有单板信息</translation>
    </message>
    <message>
        <source>Save To File</source>
        <translation>保存到文件</translation>
    </message>
    <message>
        <source>Error: failed to save the board information to [%1]: %2</source>
        <translation>错误：单板信息保存到 [%1] 失败: %2</translation>
    </message>
</context>
<context>
    <name>RuvGetAllBoardAndSecondPortIpThread</name>
    <message>
        <source>[%1:*:BT_MB]
</source>
        <translation>[%1:*:BT_MB]
</translation>
    </message>
    <message>
        <source>[%1:%2:BT_DSP]
</source>
        <translation>[%1:%2:BT_DSP]
</translation>
    </message>
    <message>
        <source>[%1:%2:BT_XOIP]
</source>
        <translation>[%1:%2:BT_XOIP]
</translation>
    </message>
    <message>
        <source>[%1:%2:BT_PRI]
</source>
        <translation>[%1:%2:BT_PRI]
</translation>
    </message>
    <message>
        <source>[%1:%2:BT_SS7]
</source>
        <translation>[%1:%2:BT_SS7]
</translation>
    </message>
    <message>
        <source>[%1:%2:BT_SIP]
</source>
        <translation>[%1:%2:BT_SIP]
</translation>
    </message>
    <message>
        <source>[%1:%2:BT_M3G]
</source>
        <translation>[%1:%2:BT_M3G]
</translation>
    </message>
    <message>
        <source>Hardware Version: %1
</source>
        <translation>硬件版本: %1
</translation>
    </message>
    <message>
        <source>Branch Version: %1
</source>
        <translation>分支版本: %1
</translation>
    </message>
    <message>
        <source>Firmware Version: %1
</source>
        <translation>固件版本: %1
</translation>
    </message>
    <message>
        <source>Serial Number: %1
</source>
        <translation>序列号: %1
</translation>
    </message>
    <message>
        <source>Second Port IP: %1
</source>
        <translation>第二网口IP: %1
</translation>
    </message>
    <message>
        <source>Second Port Netmask: %1
</source>
        <translation>第二网口子网掩码: %1
</translation>
    </message>
    <message>
        <source>Error: get node information failure [%1]!</source>
        <translation>错误：获取节点信息失败 [%1]!</translation>
    </message>
    <message>
        <source>Error: get board information failure [%1]!
</source>
        <translation>错误：获取单板信息失败 [%1]!
</translation>
    </message>
    <message>
        <source>Error: get second port failure [%1]!
</source>
        <translation>错误：获取第二网口失败 [%1]!
</translation>
    </message>
</context>
<context>
    <name>RuvNodeBoardList</name>
    <message>
        <source>ALL</source>
        <translation>全部</translation>
    </message>
    <message>
        <source>MB</source>
        <translation>母板</translation>
    </message>
    <message>
        <source>DSP</source>
        <translation>DSP</translation>
    </message>
    <message>
        <source>XOIP</source>
        <translation>XOIP</translation>
    </message>
    <message>
        <source>PRI</source>
        <translation>PRI</translation>
    </message>
    <message>
        <source>SS7</source>
        <translation>SS7</translation>
    </message>
    <message>
        <source>SIP</source>
        <translation>SIP</translation>
    </message>
</context>
<context>
    <name>RuvProgressWarnDlg</name>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Warning: Stop the current operation?</source>
        <translation>警告：停止当前操作？</translation>
    </message>
    <message>
        <source>Window Closing...</source>
        <translation>窗口正在关闭...</translation>
    </message>
</context>
<context>
    <name>RuvSetNet1ConfigDlg</name>
    <message>
        <source>Set Net1 Connect IP...</source>
        <translation>设置Net1连接IP...</translation>
    </message>
    <message>
        <source>RUV Node#:</source>
        <translation>RUV节点号:</translation>
    </message>
    <message>
        <source>Board#:</source>
        <translation>板号:</translation>
    </message>
    <message>
        <source>Board Type:</source>
        <translation>单板类型:</translation>
    </message>
    <message>
        <source>IP:</source>
        <translation>IP:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>端口:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Mother Board</source>
        <translation>母板</translation>
    </message>
    <message>
        <source>DSP Board</source>
        <translation>DSP板</translation>
    </message>
    <message>
        <source>XOIP Board</source>
        <translation>XOIP板</translation>
    </message>
    <message>
        <source>PRI Board</source>
        <translation>PRI板</translation>
    </message>
    <message>
        <source>SS7 Board</source>
        <translation>SS7板</translation>
    </message>
    <message>
        <source>SIP Board</source>
        <translation>SIP板</translation>
    </message>
    <message>
        <source>Error:Invalid IP address!</source>
        <translation>错误：无效的IP地址！</translation>
    </message>
    <message>
        <source>Net1 connect address %1:%2 of board[%3.%4]</source>
        <translation>板[%3.%4]的Net1连接地址%1:%2</translation>
    </message>
    <message>
        <source>Error:failed to set Net1 connect ip.</source>
        <translation>错误：设置Net1连接IP失败。</translation>
    </message>
</context>
<context>
    <name>RuvSntpSecondipManageDlg</name>
    <message>
        <source>Ruv Node No </source>
        <translation>Ruv 节点号 </translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>刷新</translation>
    </message>
    <message>
        <source>row %1 (%2, node %3, board %4)</source>
        <translation>第 %1 行 (%2，节点 %3，板 %4)</translation>
    </message>
    <message>
        <source>Error:Net2 numbering stopped at %1: &quot;%2&quot; is no netmask. This row and the rows after it keep their addresses.</source>
        <translation>错误：第二网口编号停在%1: &quot;%2&quot; 不是子网掩码。该行及其后各行保留原地址。</translation>
    </message>
    <message>
        <source>Error:Net2 numbering stopped at %1: no host address of %2 with netmask %3 is left. This row and the rows after it keep their addresses.</source>
        <translation>错误：第二网口编号停在%1: %2 在子网掩码 %3 内已无可用主机地址。该行及其后各行保留原地址。</translation>
    </message>
    <message>
        <source>Warning:Forced to set up the second net interface IP and Prot?</source>
        <translation>警告：强制设置第二网口的IP和端口？</translation>
    </message>
    <message>
        <source>Setting second net interface parameters...</source>
        <translation>正在设置第二网口参数...</translation>
    </message>
    <message>
        <source>Setting gateway parameters...</source>
        <translation>正在设置网关参数...</translation>
    </message>
    <message>
        <source>Setting SNTP parameters...</source>
        <translation>正在设置SNTP参数...</translation>
    </message>
    <message>
        <source>Error: %1 ended as its window closed [%2]</source>
        <translation>错误：%1 因窗口关闭而结束 [%2]</translation>
    </message>
    <message>
        <source>Error: %1 stopped as its window closed</source>
        <translation>错误：%1 因窗口关闭而停止</translation>
    </message>
    <message>
        <source>Net2</source>
        <translation>第二网口</translation>
    </message>
    <message>
        <source>SNTP</source>
        <translation>SNTP</translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation>网关</translation>
    </message>
    <message>
        <source>[%1:N=%2:B=%3] %4 [%5]</source>
        <translation>[%1:N=%2:B=%3] %4 [%5]</translation>
    </message>
    <message>
        <source>Error: these values could not be read; their cells stay empty:</source>
        <translation>错误：以下参数无法读取，其单元格保持为空：</translation>
    </message>
    <message>
        <source>Error: the SNTP interval typed is no whole number of 0 to %1: nothing is set!</source>
        <translation>错误：输入的SNTP间隔不是0到%1之间的整数：未设置任何内容！</translation>
    </message>
    <message>
        <source>Net2 And Gateway Manage...</source>
        <translation>第二网口和网关管理...</translation>
    </message>
</context>
<context>
    <name>RuvSntpSecondipManageModifyParameter</name>
    <message>
        <source>Modify Parameters...</source>
        <translation>修改参数...</translation>
    </message>
    <message>
        <source>Net2 IP:</source>
        <translation>第二网口IP：</translation>
    </message>
    <message>
        <source>Netmask:</source>
        <translation>子网掩码：</translation>
    </message>
    <message>
        <source>Gateway:</source>
        <translation>网关：</translation>
    </message>
    <message>
        <source>SNTP IP:</source>
        <translation>SNTP IP：</translation>
    </message>
    <message>
        <source>Interval:</source>
        <translation>间隔：</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>RuvSntpSecondipManageTableWidget</name>
    <message>
        <source>Type</source>
        <translation>类型</translation>
    </message>
    <message>
        <source>N</source>
        <translation>节点</translation>
    </message>
    <message>
        <source>B</source>
        <translation>板</translation>
    </message>
    <message>
        <source>Net2 IP</source>
        <translation>第二网口IP</translation>
    </message>
    <message>
        <source>Net2 Netmask</source>
        <translation>第二网口子网掩码</translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation>网关</translation>
    </message>
    <message>
        <source>SNTP IP</source>
        <translation>SNTP IP</translation>
    </message>
    <message>
        <source>SNTP Tnterval</source>
        <translation>SNTP 间隔</translation>
    </message>
    <message>
        <source>Set &amp;SNTP</source>
        <translation>设置SNTP(&amp;S)</translation>
    </message>
    <message>
        <source>Set &amp;Net2</source>
        <translation>设置第二网口(&amp;N)</translation>
    </message>
    <message>
        <source>Set &amp;Gateway</source>
        <translation>设置网关(&amp;G)</translation>
    </message>
    <message>
        <source>Modify &amp;Parameters</source>
        <translation>修改参数(&amp;P)</translation>
    </message>
</context>
<context>
    <name>RuvSntpSecondipManageThread</name>
    <message>
        <source>Error:[%1:N=%2:B=%3] the SNTP interval is no whole number of 0 to %4!</source>
        <translation>错误：[%1:N=%2:B=%3] SNTP间隔不是0到%4之间的整数！</translation>
    </message>
    <message>
        <source>Info:[%1:N=%2:B=%3] success to setting sntp parameters!</source>
        <translation>信息：[%1:N=%2:B=%3] 设置SNTP参数成功！</translation>
    </message>
    <message>
        <source>Error:[%1:N=%2:B=%3] failed to setting sntp parameters. [%4]!</source>
        <translation>错误：[%1:N=%2:B=%3] 设置SNTP参数失败。[%4]！</translation>
    </message>
    <message>
        <source>Error:[%1:N=%2:B=%3] set second net interface failure, ip address has exist!</source>
        <translation>错误：[%1:N=%2:B=%3] 设置第二网口失败，IP地址已存在！</translation>
    </message>
    <message>
        <source>Info:[%1:N=%2:B=%3] success to setting second net interface parameters!</source>
        <translation>信息：[%1:N=%2:B=%3] 设置第二网口参数成功！</translation>
    </message>
    <message>
        <source>Error:[%1:N=%2:B=%3] failed to setting second net interface parameters [%4]!</source>
        <translation>错误：[%1:N=%2:B=%3] 设置第二网口参数失败 [%4]！</translation>
    </message>
    <message>
        <source>Info:[%1:N=%2:B=%3] success set gateway !</source>
        <translation>信息：[%1:N=%2:B=%3] 设置网关成功！</translation>
    </message>
    <message>
        <source>Error:[%1:N=%2:B=%3] failed set gateway [%4]!</source>
        <translation>错误：[%1:N=%2:B=%3] 设置网关失败 [%4]！</translation>
    </message>
    <message>
        <source>Setting SNTP Stop!</source>
        <translation>SNTP设置结束！</translation>
    </message>
    <message>
        <source>Setting Net2 Stop!</source>
        <translation>第二网口设置结束！</translation>
    </message>
    <message>
        <source>Setting Gateway Stop!</source>
        <translation>网关设置结束！</translation>
    </message>
    <message>
        <source>Error: Stop!</source>
        <translation>错误：停止！</translation>
    </message>
    <message>
        <source>Error:[%1:N=%2:B=%3] its values could not be read: nothing is set!</source>
        <translation>错误：[%1:N=%2:B=%3] 无法读取其参数：未设置任何内容！</translation>
    </message>
    <message>
        <source>its values could not be read</source>
        <translation>无法读取其参数</translation>
    </message>
    <message>
        <source>the SNTP interval is no whole number of 0 to %1</source>
        <translation>SNTP间隔不是0到%1之间的整数</translation>
    </message>
    <message>
        <source>the address answers a ping: it is in use</source>
        <translation>该地址能ping通：已被使用</translation>
    </message>
    <message>
        <source>Error: not every board was set!</source>
        <translation>错误：并非所有单板都已设置！</translation>
    </message>
</context>
<context>
    <name>RuvStopBoardManage</name>
    <message>
        <source>Stop The Board...</source>
        <translation>停止单板...</translation>
    </message>
    <message>
        <source>Ruv Node No </source>
        <translation>Ruv 节点号 </translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>刷新</translation>
    </message>
</context>
<context>
    <name>RuvStopBoardManageTableWidget</name>
    <message>
        <source>Node No</source>
        <translation>节点号</translation>
    </message>
    <message>
        <source>Board No</source>
        <translation>板号</translation>
    </message>
    <message>
        <source>Board Type</source>
        <translation>板类型</translation>
    </message>
    <message>
        <source>Board Status</source>
        <translation>板状态</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>停止(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <translation>复位(&amp;R)</translation>
    </message>
    <message>
        <source>NULL</source>
        <translation>无</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>未知</translation>
    </message>
    <message>
        <source>Error: the board %1 was not stopped!</source>
        <translation>错误：单板%1未停止！</translation>
    </message>
    <message>
        <source>Error: the board %1 was not reset!</source>
        <translation>错误：单板%1未复位！</translation>
    </message>
    <message>
        <source>Error: none of these %1 boards was stopped!</source>
        <translation>错误：这%1块单板均未停止！</translation>
    </message>
    <message>
        <source>Error: none of these %1 boards was reset!</source>
        <translation>错误：这%1块单板均未复位！</translation>
    </message>
    <message>
        <source>Warning: Stop the board %1, all functions with it will be disabled. You must reset it to enable it. Do you continue ?</source>
        <translation>警告：停止单板%1后，其所有功能将被禁用，必须复位才能重新启用。是否继续？</translation>
    </message>
    <message>
        <source>Warning: Stop these %1 boards, all functions with them will be disabled. You must reset them to enable them. Do you continue ?</source>
        <translation>警告：停止这%1块单板后，其所有功能将被禁用，必须复位才能重新启用。是否继续？</translation>
    </message>
    <message>
        <source>Warning: Reset the board %1, all operation with it will be reset. Do you continue ?</source>
        <translation>警告：复位单板%1，其所有操作都将被复位。是否继续？</translation>
    </message>
    <message>
        <source>Warning: Reset these %1 boards, all operation with them will be reset. Do you continue ?</source>
        <translation>警告：复位这%1块单板，其所有操作都将被复位。是否继续？</translation>
    </message>
    <message>
        <source>Stopped: %1</source>
        <translation>已停止：%1</translation>
    </message>
    <message>
        <source>Error: not every board was stopped!</source>
        <translation>错误：并非所有单板都已停止！</translation>
    </message>
    <message>
        <source>Reset: %1</source>
        <translation>已复位：%1</translation>
    </message>
    <message>
        <source>Error: not every board was reset!</source>
        <translation>错误：并非所有单板都已复位！</translation>
    </message>
</context>
<context>
    <name>RuvTempalarmcfgDlg</name>
    <message>
        <source>Tempalarm Config Manage...</source>
        <translation>温度告警配置管理...</translation>
    </message>
    <message>
        <source>Notes:</source>
        <translation>注意：</translation>
    </message>
    <message>
        <source>         Alarm is generated when the temperature is higher than the OverHeat value,</source>
        <translation>         温度高于过热门限(OverHeat)时产生告警，</translation>
    </message>
    <message>
        <source>1U Default Config</source>
        <translation>1U默认配置</translation>
    </message>
    <message>
        <source>2U Default Config</source>
        <translation>2U默认配置</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Error: failed to get node[%1]&apos;s over-heat values [%2]!</source>
        <translation>错误：获取节点[%1]的过热值失败 [%2]！</translation>
    </message>
    <message>
        <source>Error: the over-heat value typed is not a whole number from %1 to %2; nothing is set.</source>
        <translation>错误：输入的过热值不是 %1 到 %2 之间的整数；未做任何设置。</translation>
    </message>
    <message>
        <source>node[%1]</source>
        <translation>节点[%1]</translation>
    </message>
    <message>
        <source>Info: set over-heat values success !</source>
        <translation>信息：设置过热值成功！</translation>
    </message>
    <message>
        <source>Error: failed to set the over-heat values!</source>
        <translation>错误：设置过热值失败！</translation>
    </message>
    <message>
        <source>         and alarm recovery when it is lower than the recovery value read (else the OverHeat value).</source>
        <translation>         温度低于读取的恢复门限(否则为过热门限OverHeat)时告警恢复。</translation>
    </message>
</context>
<context>
    <name>RuvTemperatureDlg</name>
    <message>
        <source>Temperature Manage...</source>
        <translation>温度管理...</translation>
    </message>
    <message>
        <source>OverHeatSet</source>
        <translation>过热门限设置</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>刷新</translation>
    </message>
    <message>
        <source>Error: failed to get node[%1]&apos;s temperatures [%2]!</source>
        <translation>错误：获取节点[%1]的温度失败 [%2]！</translation>
    </message>
</context>
<context>
    <name>RuvTemperatureTableWidget</name>
    <message>
        <source>NodeNo</source>
        <translation>节点号</translation>
    </message>
    <message>
        <source>TempDetNo%1</source>
        <translation>温度检测点%1</translation>
    </message>
</context>
<context>
    <name>RuvUpdateFirmwareManageDlg</name>
    <message>
        <source>FTP</source>
        <translation>FTP</translation>
    </message>
    <message>
        <source>TFTP</source>
        <translation>TFTP</translation>
    </message>
    <message>
        <source>BINARY</source>
        <translation>二进制</translation>
    </message>
    <message>
        <source>NETASCII</source>
        <translation>NETASCII</translation>
    </message>
    <message>
        <source>IMAGE</source>
        <translation>映像</translation>
    </message>
    <message>
        <source>OCTET</source>
        <translation>八位组</translation>
    </message>
    <message>
        <source>Upgrade Firmware Manage...</source>
        <translation>固件升级管理...</translation>
    </message>
    <message>
        <source>Ruv Node No </source>
        <translation>Ruv节点号 </translation>
    </message>
    <message>
        <source>   Ip Address</source>
        <translation>   IP地址</translation>
    </message>
    <message>
        <source>  Port</source>
        <translation>  端口</translation>
    </message>
    <message>
        <source>   Protocol</source>
        <translation>   协议</translation>
    </message>
    <message>
        <source>  FT Mode</source>
        <translation>  传输模式</translation>
    </message>
    <message>
        <source>   User Name</source>
        <translation>   用户名</translation>
    </message>
    <message>
        <source>  Password</source>
        <translation>  密码</translation>
    </message>
    <message>
        <source>——&gt;</source>
        <translation>——&gt;</translation>
    </message>
    <message>
        <source>Default FTP</source>
        <translation>默认FTP</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>开始</translation>
    </message>
    <message>
        <source>ALL</source>
        <translation>全部</translation>
    </message>
    <message>
        <source>Error: upgrade list is empty!</source>
        <translation>错误：升级列表为空!</translation>
    </message>
    <message>
        <source>Wining: the new firmware is probaly incompatible with the other module. Do you continue ?</source>
        <translation>警告：新固件可能与其他模块不兼容。是否继续?</translation>
    </message>
</context>
<context>
    <name>RuvUpdateFirmwareManageModifyPathDlg</name>
    <message>
        <source>Modify Path</source>
        <translation>修改路径</translation>
    </message>
    <message>
        <source>Path: </source>
        <translation>路径: </translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>打开文件</translation>
    </message>
    <message>
        <source>Images (*.out;*.dwn)</source>
        <translation>映像文件 (*.out;*.dwn)</translation>
    </message>
</context>
<context>
    <name>RuvUpdateFirmwareManageTableWidget</name>
    <message>
        <source>Type</source>
        <translation>类型</translation>
    </message>
    <message>
        <source>N</source>
        <translation>节点</translation>
    </message>
    <message>
        <source>B</source>
        <translation>板号</translation>
    </message>
    <message>
        <source>From(In ftp)</source>
        <translation>文件(FTP目录)</translation>
    </message>
    <message>
        <source>Reset after upgrade</source>
        <translation>升级后复位</translation>
    </message>
    <message>
        <source>Upgrade?</source>
        <translation>是否升级</translation>
    </message>
    <message>
        <source>All</source>
        <translation>全部</translation>
    </message>
    <message>
        <source>&amp;Modify Path</source>
        <translation>修改路径(&amp;M)</translation>
    </message>
    <message>
        <source>&amp;Deleted</source>
        <translation>删除(&amp;D)</translation>
    </message>
</context>
<context>
    <name>RuvUpdateFirmwareWarnDlg</name>
    <message>
        <source>Firmware updated: %1</source>
        <translation>已升级固件: %1</translation>
    </message>
    <message>
        <source>download file to flush failed: %1</source>
        <translation>下载文件到闪存失败: %1</translation>
    </message>
    <message>
        <source>update firmware failed: %1</source>
        <translation>升级固件失败: %1</translation>
    </message>
    <message>
        <source>its firmware was updated, the reset failed: %1 please try again!</source>
        <translation>固件已升级，复位失败: %1 请重试!</translation>
    </message>
    <message>
        <source>Info: every board of this run was updated.</source>
        <translation>信息：本次升级的所有板均已升级。</translation>
    </message>
    <message>
        <source>Error: the firmware was not updated on every board of this run!</source>
        <translation>错误：本次升级未能升级所有板的固件!</translation>
    </message>
    <message>
        <source>Upgrade Firmware...</source>
        <translation>升级固件...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Info:%1[%2:%3] download file to flush.</source>
        <translation>信息：%1[%2:%3] 正在下载文件到闪存。</translation>
    </message>
    <message>
        <source>Error:%1[%2:%3] failed to download file to flush. %4!</source>
        <translation>错误：%1[%2:%3] 下载文件到闪存失败。%4!</translation>
    </message>
    <message>
        <source>Upgrade complete...</source>
        <translation>升级完成...</translation>
    </message>
    <message>
        <source>Warning:%1[%2:%3] is not in this upgrade run: its file transfer ended, nothing is started for it.</source>
        <translation>警告：%1[%2:%3] 不在本次升级中: 其文件传输已结束，不为其启动任何操作。</translation>
    </message>
    <message>
        <source>Warning:%1[%2:%3] is not in this upgrade run: its firmware update ended, nothing is started for it.</source>
        <translation>警告：%1[%2:%3] 不在本次升级中: 其固件更新已结束，不为其启动任何操作。</translation>
    </message>
    <message>
        <source>Error:%1[%2:%3] failed to update firmware. %4!</source>
        <translation>错误：%1[%2:%3] 更新固件失败。%4!</translation>
    </message>
    <message>
        <source>Info:%1[%2:%3] update firmware successful!</source>
        <translation>信息：%1[%2:%3] 更新固件成功!</translation>
    </message>
    <message>
        <source>Error:%1[%2:%3] failed to reset.%4 please try again!</source>
        <translation>错误：%1[%2:%3] 复位失败。%4 请重试!</translation>
    </message>
    <message>
        <source>Warning: Stop the current operation?</source>
        <translation>警告：停止当前操作?</translation>
    </message>
    <message>
        <source>Info:%1[%2:%3] received its file before the stop: its firmware was not updated.</source>
        <translation>信息：%1[%2:%3]在停止前已收到文件: 未更新其固件。</translation>
    </message>
    <message>
        <source>Error:%1[%2:%3] failed to cancel its file transfer. %4!</source>
        <translation>错误：%1[%2:%3]取消文件传输失败。%4!</translation>
    </message>
</context>
<context>
    <name>RuvUpdateFirmwarteDlg</name>
    <message>
        <source>Mother Board</source>
        <translation>母板</translation>
    </message>
    <message>
        <source>DSP Board</source>
        <translation>DSP板</translation>
    </message>
    <message>
        <source>XOIP Board</source>
        <translation>XOIP板</translation>
    </message>
    <message>
        <source>PRI Board</source>
        <translation>PRI板</translation>
    </message>
    <message>
        <source>SS7 Board</source>
        <translation>SS7板</translation>
    </message>
    <message>
        <source>SIP Board</source>
        <translation>SIP板</translation>
    </message>
    <message>
        <source>M3G Board</source>
        <translation>M3G板</translation>
    </message>
    <message>
        <source>FTP</source>
        <translation>FTP</translation>
    </message>
    <message>
        <source>TFTP</source>
        <translation>TFTP</translation>
    </message>
    <message>
        <source>BINARY</source>
        <translation>二进制</translation>
    </message>
    <message>
        <source>NETASCII</source>
        <translation>NETASCII</translation>
    </message>
    <message>
        <source>IMAGE</source>
        <translation>映像</translation>
    </message>
    <message>
        <source>OCTET</source>
        <translation>八位组</translation>
    </message>
    <message>
        <source>Upgrade Firmware...</source>
        <translation>升级固件...</translation>
    </message>
    <message>
        <source>RUV Node#</source>
        <translation>RUV节点号</translation>
    </message>
    <message>
        <source>Board Type</source>
        <translation>板类型</translation>
    </message>
    <message>
        <source>Board#</source>
        <translation>板号</translation>
    </message>
    <message>
        <source>   Ip</source>
        <translation>   IP</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>端口</translation>
    </message>
    <message>
        <source>   Protocol</source>
        <translation>   协议</translation>
    </message>
    <message>
        <source>FT Mode</source>
        <translation>传输模式</translation>
    </message>
    <message>
        <source>   User Name</source>
        <translation>   用户名</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>密码</translation>
    </message>
    <message>
        <source>From(In ftp)</source>
        <translation>文件(FTP目录)</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Reset immediately after updatefirmware</source>
        <translation>升级固件后立即复位</translation>
    </message>
    <message>
        <source>Default FTP</source>
        <translation>默认FTP</translation>
    </message>
    <message>
        <source>Cancel File Downloading</source>
        <translation>取消文件下载</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>开始</translation>
    </message>
    <message>
        <source>ALL</source>
        <translation>全部</translation>
    </message>
    <message>
        <source>Wining: the new firmware is probaly incompatible with the other module. Do you continue ?</source>
        <translation>警告：新固件可能与其他模块不兼容。是否继续?</translation>
    </message>
    <message>
        <source>Warning: %1[%2:%3] is not in this upgrade run: its file transfer ended, no firmware update was started for it</source>
        <translation>警告：%1[%2:%3]不在本次升级中: 其文件传输已结束，未为其启动固件升级</translation>
    </message>
    <message>
        <source>Warning: %1[%2:%3] is not in this upgrade run: its firmware update ended, it was not reset</source>
        <translation>警告：%1[%2:%3]不在本次升级中: 其固件升级已结束，未复位</translation>
    </message>
    <message>
        <source>Info:update board[%1:%2] firmware successful!
</source>
        <translation>信息：升级板[%1:%2]固件成功!
</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>打开文件</translation>
    </message>
    <message>
        <source>Images (*.out;*.dwn)</source>
        <translation>映像 (*.out;*.dwn)</translation>
    </message>
    <message>
        <source>Info: board[%1:%2] was not reset: the run was cancelled while it wrote its firmware.
</source>
        <translation>信息：板[%1:%2]未复位: 升级在其写入固件时被取消。
</translation>
    </message>
    <message>
        <source>Info: board[%1:%2] is already writing its firmware, which cannot be stopped: it will not be reset.
</source>
        <translation>信息：板[%1:%2]正在写入固件，无法停止: 它将不会被复位。
</translation>
    </message>
    <message>
        <source>board[%1:%2]</source>
        <translation>板[%1:%2]</translation>
    </message>
    <message>
        <source>Firmware updated: %1</source>
        <translation>已升级固件: %1</translation>
    </message>
    <message>
        <source>download file to flush failed: %1</source>
        <translation>下载文件到闪存失败: %1</translation>
    </message>
    <message>
        <source>update firmware failed: %1</source>
        <translation>升级固件失败: %1</translation>
    </message>
    <message>
        <source>its firmware was updated, the reset failed: %1 please try again!</source>
        <translation>固件已升级，复位失败: %1 请重试!</translation>
    </message>
    <message>
        <source>Error: the firmware was not updated on every board of this run!</source>
        <translation>错误：本次升级未能升级所有板的固件!</translation>
    </message>
    <message>
        <source>Cancelled: %1</source>
        <translation>已取消: %1</translation>
    </message>
    <message>
        <source>Error: not every board&apos;s file transfer was cancelled!</source>
        <translation>错误：未能取消所有板的文件传输!</translation>
    </message>
    <message>
        <source>node[%1] was removed: the upgrade ended without an answer</source>
        <translation>节点[%1]已被删除: 升级未得到应答即结束</translation>
    </message>
</context>
<context>
    <name>TempalarmcfgItemWidget</name>
    <message>
        <source>NodeNo</source>
        <translation>节点号</translation>
    </message>
    <message>
        <source>OverHeat%1</source>
        <translation>过热门限%1</translation>
    </message>
</context>
</TS>
